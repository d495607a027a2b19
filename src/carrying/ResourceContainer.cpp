#include "carrying/ResourceContainer.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "carrying/Cargo.h"
#include "carrying/ResourceItem.h"
#include "frame/ObjectSpawner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace gy {

void ResourceContainer::AddResourceItem(int amount, CargoType type) {
    ObjectSpawner* spawner = ObjectSpawner::Instance();
    if (!spawner) {
        Log::Debug("ObjectSpawner missing !");
        return;
    }
    for (int i = 0; i < amount; ++i) {
        const Vec3 position = _stackList.empty() ? Anchor().position() : _stackList.back()->transform().position();
        GameObject* made = spawner->Spawn("ResourceItem", position, Quat::identity());
        ResourceItem* item = made ? made->GetComponent<ResourceItem>() : nullptr;
        if (!item) {
            Log::Debug("ResourceItem missing !");
            break;
        }
        item->SetCargoType(type);
        Append(item, 0.0f);
    }
    RaiseStackListUpdated();
}

void ResourceContainer::AddResourceItem(ResourceItem* item, float rotateAmount) {
    // Stacking one item twice would leave two list entries sharing one turn, and the second would stay
    // behind as a dangling entry once the first is popped.
    if (rotateAmountDic.contains(item)) {
        Log::Error("ResourceContainer: " + item->gameObject().name() + " is already in the stack");
        return;
    }
    item->transform().SetParent(nullptr, true);
    Append(item, rotateAmount);
    RaiseStackListUpdated();
}

ResourceItem* ResourceContainer::PopCargo(CargoType cargoType, bool isProduced) {
    auto match = std::find_if(_stackList.begin(), _stackList.end(), [&](const ResourceItem* item) {
        return item->currentType == cargoType && item->cargo->isProduced == isProduced;
    });
    if (match == _stackList.end()) return nullptr;
    ResourceItem* item = *match;
    _stackList.erase(match);
    rotateAmountDic.erase(item);
    RaiseStackListUpdated();
    return item;
}

void ResourceContainer::SetMaxCapacity(int capacity) {
    maxLimit = capacity;
    RaiseStackListUpdated();
}

int ResourceContainer::GetCarCount() const {
    return static_cast<int>(std::count_if(_stackList.begin(), _stackList.end(), [](const ResourceItem* item) { return item->canMove; }));
}

void ResourceContainer::SetResourcesVisibility(bool active) {
    for (ResourceItem* item : _stackList) item->SetVisibility(active);
}

void ResourceContainer::SwingItems() {
    if (_stackList.empty()) return;
    const float factor = smoothSpeed * Time::deltaTime();
    const Transform& anchor = Anchor();
    const Vec3 anchorPosition = anchor.position();
    const Quat anchorRotation = anchor.rotation();
    const Vec3 lift = Vec3::up() * distance;
    Vec3 below;
    // Stacks hold runs of one turn (boxes 0, cars a quarter): each new turn, and the rotation it aims the
    // item at, is worked out once.
    std::uint32_t turnBits = 0;  // compared by bits, so -0 and 0 each keep the quaternion they always made
    bool turnKnown = false;
    Quat aim;
    for (std::size_t i = 0; i < _stackList.size(); ++i) {
        Transform& item = _stackList[i]->transform();
        const Vec3 target = i == 0 ? anchorPosition : below + lift;
        // A spherical blend of the position vectors, as the stack has always swayed, not a straight chase.
        const Vec3 position = Vec3::Slerp(item.position(), target, factor);
        const float degrees = rotateAmountDic.at(_stackList[i]);
        if (!turnKnown || std::bit_cast<std::uint32_t>(degrees) != turnBits) {
            turnKnown = true;
            turnBits = std::bit_cast<std::uint32_t>(degrees);
            aim = TurnAboutUp(degrees) * anchorRotation;
        }
        item.SetPositionAndRotation(position, Quat::Slerp(item.rotation(), aim, factor));
        below = position;
    }
}

const Quat& ResourceContainer::TurnAboutUp(float degrees) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(degrees);
    for (const Turn& turn : turns_) {
        if (turn.known && turn.degreeBits == bits) return turn.rotation;
    }
    // The older of the two makes room.
    std::swap(turns_[0], turns_[1]);
    turns_[0] = {bits, true, Quat::AngleAxis(degrees, Vec3::up())};
    return turns_[0].rotation;
}

Transform& ResourceContainer::Anchor() const { return targetTransform ? *targetTransform : transform(); }

void ResourceContainer::Append(ResourceItem* item, float rotateAmount) {
    _stackList.push_back(item);
    rotateAmountDic[item] = rotateAmount;
}

void ResourceContainer::RaiseStackListUpdated() {
    if (OnStackListUpdated.HasSubscribers()) OnStackListUpdated.Raise();
}

}  // namespace gy
