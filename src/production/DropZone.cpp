/*
 * Takes items from carriers standing in the zone's trigger and holds them for the line. The player
 * is served by timers in Update, which rests while no player is inside; each worker gets its own
 * coroutine, started on enter and stopped on exit. Both ways end in TakeFrom and AddItem, so they
 * share the room check, the slot layout and the signal.
 */
#include "production/DropZone.h"

#include <algorithm>

#include "carrying/ICollector.h"
#include "carrying/ICollectorAgent.h"
#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "frame/HapticManager.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "production/SlotLayout.h"

namespace gy {

namespace {
// An enum can hold a number outside its named values after a cast, and SetType uses the value as
// an index.
bool IsCargoType(CargoType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < kCargoTypeCount;
}
}  // namespace

void DropZone::SetType(CargoType cargoType) {
    if (!IsCargoType(cargoType)) {
        Log::Error("DropZone: no such cargo type {}", static_cast<int>(cargoType));
        return;
    }
    // Every icon goes off first, so at most the new colour's icon is lit; a colour beyond the end
    // of the list lights none.
    for (GameObject* icon : icons) {
        if (icon) icon->SetActive(false);
    }
    currentType = cargoType;
    if (outline) outline->color = GetColor(cargoType);
    const auto index = static_cast<std::size_t>(cargoType);
    if (index < icons.size() && icons[index]) icons[index]->SetActive(true);
    SetFill(0.0f);
}

ResourceItem* DropZone::TryGetItemLast() {
    if (resourceItems.empty()) return nullptr;
    ResourceItem* item = resourceItems.back();
    resourceItems.pop_back();
    return item;
}

ResourceItem* DropZone::TryGetItemFirst() {
    if (resourceItems.empty()) return nullptr;
    ResourceItem* item = resourceItems.front();
    // The remaining items move down one index but keep their place in the world until
    // SetBoxesPosition lays them out again.
    resourceItems.erase(resourceItems.begin());
    return item;
}

void DropZone::SetBoxesPosition(bool isAnim) {
    const SlotLayout layout{basePlaces, yOffset, transform()};
    const Quat rotation = ZoneRotation();
    for (std::size_t i = 0; i < resourceItems.size(); ++i) {
        Transform& item = resourceItems[i]->transform();
        const Vec3 position = layout.Position(static_cast<int>(i));
        if (isAnim) {
            TweenMove(item, position, kSettleDuration);
        } else {
            item.SetPosition(position);
        }
        // The turn is immediate in both cases; isAnim only smooths the move.
        item.SetRotation(rotation);
    }
}

void DropZone::ResetTimer() {
    playerWaitElapsedTime = 0.0f;
    moneySpendWaitTime = 0.0f;
    SetFill(0.0f);
}

void DropZone::Awake() { agentCors.reserve(kUsualAgentsInside); }

void DropZone::Update() {
    if (!isPlayerInside) {
        SetUpdateResting(true);  // until the collector steps in: OnTriggerEnter wakes it
        return;
    }
    if (!isActive) return;
    // A wait time of zero would divide by zero, so it is drawn as full.
    SetFill(playerWaitTime > 0.0f ? playerWaitElapsedTime / playerWaitTime : 1.0f);
    const float delta = Time::deltaTime();
    playerWaitElapsedTime += delta;
    // The pull timer starts only once the wait is over: with a wait of 2.0 and an interval of 0.2
    // the first item leaves about 2.2 seconds after entry.
    if (playerWaitElapsedTime < playerWaitTime) return;
    moneySpendWaitTime += delta;
    if (moneySpendWaitTime >= spendInterval) {
        // Restarting from zero drops any surplus, so a long frame still pulls one item and not
        // several.
        moneySpendWaitTime = 0.0f;
        PullFromPlayer();
    }
}

void DropZone::OnTriggerEnter(Collider& other) {
    Rigidbody* body = other.attachedRigidbody();
    if (!isActive || !body) return;
    if (body->GetComponent<ICollector>()) {
        isPlayerInside = true;
        SetUpdateResting(false);
        ResetTimer();
    }
    // A worker already listed is not added again: a second routine would pull from the same stack
    // at twice the rate.
    if (auto* agent = body->GetComponent<ICollectorAgent>(); agent && FindAgent(agent) == agentCors.end()) {
        agentCors.push_back({agent, StartCoroutine(PullFromAgent(agent, dynamic_cast<Component*>(agent)))});
    }
}

void DropZone::OnTriggerExit(Collider& other) {
    Rigidbody* body = other.attachedRigidbody();
    if (!isActive || !body) return;
    if (body->GetComponent<ICollector>()) {
        isPlayerInside = false;
        ResetTimer();
    }
    if (auto* agent = body->GetComponent<ICollectorAgent>()) {
        if (auto found = FindAgent(agent); found != agentCors.end()) {
            // Stopped before the erase, because the routine's handle lives in the entry and the
            // iterator is invalid afterwards.
            StopCoroutine(found->routine);
            agentCors.erase(found);
        }
    }
}

Routine DropZone::PullFromAgent(ICollectorAgent* agent, Ref<Component> agentObject) {
    // Local to the routine, so each worker has its own pace and is first pulled from one full
    // interval after entering.
    float timer = 0.0f;
    // The worker's exit ends this routine; the weak reference only guards a worker destroyed without one.
    while (agentObject) {
        timer += Time::deltaTime();
        if (timer >= spendInterval) {
            timer = 0.0f;
            if (ResourceContainer* stack = agent->GetContainer()) {
                if (ResourceItem* item = TakeFrom(*stack)) AddItem(item);
            }
        }
        co_await NextFrame{};
    }
}

void DropZone::PullFromPlayer() {
    // With no stack to pull from, this turn is skipped and the next interval tries again.
    ResourceContainer* stack = Player::IdleStack();
    if (!stack) return;
    if (ResourceItem* item = TakeFrom(*stack)) {
        HapticManager::Haptic(HapticType::SoftImpact);
        AddItem(item);
    }
}

ResourceItem* DropZone::TakeFrom(ResourceContainer& stack) const {
    return HasRoom() ? stack.PopCargo(currentType, IsProduced) : nullptr;
}

void DropZone::AddItem(ResourceItem* item) {
    // With addOwnContainer off the item is neither moved nor stored here; it goes only to the
    // subscribers, and the zone does not fill up through it.
    if (addOwnContainer) {
        Transform& moved = item->transform();
        const SlotLayout layout{basePlaces, yOffset, transform()};
        // The count before the push is the new item's slot: with five items held, the sixth goes
        // to slot 5.
        TweenMove(moved, layout.Position(static_cast<int>(resourceItems.size())), kMoveDuration);
        TweenScale(moved, ResourceItem::kScale, kSettleDuration);
        TweenRotate(moved, ZoneRotation().eulerAngles(), kSettleDuration);
        resourceItems.push_back(item);
    }
    // Raised after the push, so a subscriber already finds a stored item in resourceItems.
    if (OnItemCollected.HasSubscribers()) OnItemCollected.Raise(item);
}

std::vector<DropZone::AgentRoutine>::iterator DropZone::FindAgent(const ICollectorAgent* agent) {
    return std::find_if(agentCors.begin(), agentCors.end(), [agent](const AgentRoutine& entry) { return entry.agent == agent; });
}

bool DropZone::HasRoom() const { return static_cast<int>(resourceItems.size()) <= dropZoneMaxCount; }

Quat DropZone::ZoneRotation() const { return SlotLayout{basePlaces, yOffset, transform()}.Base(0).rotation(); }

void DropZone::SetFill(float amount) {
    // The wait ratio keeps growing while the player stays, for example 3.0 / 2.0 = 1.5, and is
    // drawn as 1.
    if (fillImage) fillImage->fillAmount = Mathf::Clamp01(amount);
}

}  // namespace gy
