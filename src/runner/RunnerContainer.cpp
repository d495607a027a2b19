/*
 * Stores boxes on two sides, each a list of items paired with an optional grid of spots, and hands
 * them to the player one by one. Boxes arrive through Store, which puts each on the grid's next
 * spot. Entering a side's trigger starts the giving routine and leaving stops it. The grid's count
 * has to match the list, so it is rebuilt after each box given away.
 */
#include "runner/RunnerContainer.h"

#include "carrying/Player.h"
#include "carrying/PlayerInsideTrigger.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "frame/ObjectSpawner.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTweens.h"
#include "production/RectangleDropZone.h"

namespace gy {

namespace {
bool HasRoom(const ResourceContainer* stack) { return stack && !stack->IsCapacityFulled(); }

// The grid gives the spot's facing as a direction; the box turns to look along it.
void PlaceOnNextSpot(Transform& box, const RectangleDropZone& grid) {
    // The spot depends on the grid's count, so callers raise the count after each placing or the
    // next box would land on the same spot.
    const auto [position, forward] = grid.GetPositionAndRotation();
    box.SetPositionAndRotation(position, Quat::LookRotation(forward));
}
}  // namespace

void RunnerContainer::AddItemToLeftContainer(ResourceItem* item) { Store(item, SideOf(1)); }

void RunnerContainer::AddItemToRightContainer(ResourceItem* item) { Store(item, SideOf(kRightSide)); }

void RunnerContainer::StoreNewBoxes(int id, CargoType type, int amount) {
    ObjectSpawner* spawner = ObjectSpawner::Instance();
    if (!spawner) {
        Log::Debug("ObjectSpawner missing !");
        return;
    }
    for (int i = 0; i < amount; ++i) {
        GameObject* made = spawner->Spawn("ResourceItem", transform().position());
        ResourceItem* item = made ? made->GetComponent<ResourceItem>() : nullptr;
        if (!item) {
            Log::Debug("ResourceItem missing !");
            // Stops at the first failed spawn; boxes stored before it stay.
            return;
        }
        item->SetCargoType(type);
        Store(item, SideOf(id));
    }
}

Routine RunnerContainer::GivePlayerItem(int id) {
    const Side side = SideOf(id);
    while (!side.items.empty()) {
        // Fetched and tested again on every turn, since the stack may have filled up during the
        // wait.
        ResourceContainer* stack = Player::IdleStack();
        if (!HasRoom(stack)) co_return;
        // The newest box goes first, which frees the last spot and leaves the others in place.
        ResourceItem* item = side.items.back();
        side.items.pop_back();
        // Two yoyo loops scale the box out and back, so it ends at the size it had.
        TweenScale(item->transform(), kGivePunchScale, kGivePunchDuration).SetLoops(2, LoopType::Yoyo);
        stack->AddResourceItem(item, 0.0f);
        Replacement(side);
        co_await Wait{kGiveInterval};
    }
}

void RunnerContainer::Start() {
    Listen(rightPlayerTrigger, kRightSide);
    Listen(leftPlayerTrigger, 1);
}

void RunnerContainer::OnDestroy() {
    for (const Subscription& subscription : subscriptions_) {
        if (PlayerInsideTrigger* trigger = subscription.trigger.get()) {
            // The handlers capture this container, so they must be removed before it goes; a
            // trigger already destroyed is skipped.
            trigger->OnEnterTrigger.Remove(subscription.enter);
            trigger->OnExitTrigger.Remove(subscription.exit);
        }
    }
    subscriptions_.clear();
}

RunnerContainer::Side RunnerContainer::SideOf(int id) {
    // The side refers to the member list rather than copying it, so changes made through a Side
    // reach the container. Any id but 0 means left.
    return id == kRightSide ? Side{rightDropZone, rightItems} : Side{leftDropZone, leftItems};
}

void RunnerContainer::Store(ResourceItem* item, Side side) {
    Transform& box = item->transform();
    box.SetParent(&transform(), true);
    // A side without a grid still lists the box but leaves it where it is.
    if (side.grid) {
        PlaceOnNextSpot(box, *side.grid);
        side.grid->IncreaseCount();
    }
    side.items.push_back(item);
}

void RunnerContainer::Replacement(Side side) {
    if (!side.grid) return;
    // Counting restarts from zero and every remaining box is placed again in list order, so 4
    // boxes end with a count of 4.
    side.grid->ResetCount();
    for (ResourceItem* item : side.items) {
        PlaceOnNextSpot(item->transform(), *side.grid);
        side.grid->IncreaseCount();
    }
}

void RunnerContainer::StartGiving(int id) {
    // A player with no room starts no routine, and must enter again once there is some.
    if (HasRoom(Player::IdleStack())) StartCoroutine(GivePlayerItem(id));
}

void RunnerContainer::Listen(PlayerInsideTrigger* trigger, int id) {
    if (!trigger) return;
    Subscription subscription{trigger};
    subscription.enter = trigger->OnEnterTrigger.Add([this, id] { StartGiving(id); });
    // Ends whatever this container is running, on either side, not just the routine this trigger
    // started.
    subscription.exit = trigger->OnExitTrigger.Add([this] { StopAllCoroutines(); });
    subscriptions_.push_back(subscription);
}

}  // namespace gy
