#pragma once

#include <array>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Quat.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class ResourceItem;
class Transform;

// The stack a carrier holds: items in order from the bottom (index 0, next to the carrier) up, each
// chasing the one below with a lag so a moving carrier trails a swaying column. It hands items out by kind,
// oldest first, and does not own them: whoever takes one with PopCargo owns it from then on.
class ResourceContainer : public Component {
public:
    std::vector<ResourceItem*> _stackList;
    float distance = 1.0f;  // vertical gap between neighbours
    float smoothSpeed = 3.0f;
    Transform* targetTransform = nullptr;  // the anchor the bottom item follows; the carrier itself when unset
    // After every add, every take and every change of the maximum.
    Signal<> OnStackListUpdated;
    int maxLimit = 500;
    // Each item's turn about the vertical, in degrees, relative to the anchor; exactly one per stacked item.
    // Its entries come from a pool of their own, so a stack that items pass through allocates nothing.
    std::pmr::unsynchronized_pool_resource rotateAmountPool;
    std::pmr::unordered_map<const ResourceItem*, float> rotateAmountDic{&rotateAmountPool};

    const std::vector<ResourceItem*>& StackList() const { return _stackList; }
    int BoxCount() const { return static_cast<int>(_stackList.size()); }
    bool IsCapacityFulled() const { return BoxCount() >= maxLimit; }

    // New boxes of `type` on top, made from the "ResourceItem" template. Callers test IsCapacityFulled first.
    void AddResourceItem(int amount, CargoType type);
    // An existing item on top, moved to the top level of the scene. An item already stacked is refused.
    void AddResourceItem(ResourceItem* item, float rotateAmount);
    // The lowest item of that colour and production state, taken out; nullptr (and no change) when none.
    ResourceItem* PopCargo(CargoType cargoType, bool isProduced);
    // A stack above the new capacity keeps its items; it only counts as full.
    void SetMaxCapacity(int capacity);
    // The cars taken from parking.
    int GetCarCount() const;
    void SetResourcesVisibility(bool active);

    void Test5Blue() { AddResourceItem(5, CargoType::BLUE); }
    void Test30Blue() { AddResourceItem(30, CargoType::BLUE); }
    void Test5Red() { AddResourceItem(5, CargoType::RED); }
    void Test30Red() { AddResourceItem(30, CargoType::RED); }
    void Test5GREEN() { AddResourceItem(5, CargoType::GREEN); }
    void Test30GREEN() { AddResourceItem(30, CargoType::GREEN); }
    void Test5ORANGE() { AddResourceItem(5, CargoType::ORANGE); }
    void Test30ORANGE() { AddResourceItem(30, CargoType::ORANGE); }
    void Test5YELLOW() { AddResourceItem(5, CargoType::YELLOW); }
    void Test30YELLOW() { AddResourceItem(30, CargoType::YELLOW); }

    void FixedUpdate() override { SwingItems(); }

private:
    // The turns the stack's items were last given, kept because a stack swings every step with the same one
    // or two (boxes 0, cars a quarter) and working one out takes a sine and a cosine.
    struct Turn {
        std::uint32_t degreeBits = 0;
        bool known = false;
        Quat rotation;
    };
    std::array<Turn, 2> turns_;

    void SwingItems();
    // The rotation by `degrees` about the vertical, as Quat::AngleAxis gives it.
    const Quat& TurnAboutUp(float degrees);
    Transform& Anchor() const;
    void Append(ResourceItem* item, float rotateAmount);
    void RaiseStackListUpdated();
};

}  // namespace gy
