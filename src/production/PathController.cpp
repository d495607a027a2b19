/*
 * Moves items from the drop zone to the end of the path: RequestItem takes one, AddItem makes it
 * jump, LandOnBelt lists it, and MoveItems drives it from node to node until it is exported.
 * beltObjects and resourceItemTargets are parallel lists, so an item's entry must be added to and
 * removed from both together. An item still in its jump is in neither.
 */
#include "production/PathController.h"

#include "carrying/ResourceItem.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "production/ConveyorBelt.h"
#include "production/DropZone.h"
#include "production/IShowroomExport.h"
#include "production/SinglePath.h"
#include "progression/ConveyorBeltUpgradeDat.h"
#include "progression/StageIndex.h"
#include "sales/ParkingArea.h"

namespace gy {

void PathController::Awake() {
    beltObjects.reserve(kBeltItemsReserved);
    resourceItemTargets.reserve(kBeltItemsReserved);
}

void PathController::SetSpeedStage(ConveyorStage stage) {
    const std::size_t s = StageIndex(stage);
    itemRequestTime = ConveyorBeltUpgradeDat::pathRequestSpeed[s];
    speed = ConveyorBeltUpgradeDat::pathSpeed[s];
    conveyorSpeed = ConveyorBeltUpgradeDat::processingBandSpeed[s];
    for (ConveyorBelt* belt : conveyorBelts) {
        if (belt) belt->SetState(stage);
    }
}

void PathController::Update() {
    RequestItem();
    MoveItems();
}

void PathController::RequestItem() {
    elapsedTime += Time::deltaTime();
    // The jump time is part of the pause because an item in the air is not yet in beltObjects,
    // where IsEntryClear would see it. With 0.3 and 1.0 a request comes about every 1.3 seconds.
    if (elapsedTime <= animTime + itemRequestTime) return;
    // Reset before the checks, so an empty zone or a blocked entry also costs a full pause.
    elapsedTime = 0.0f;
    if (!targetDropZone || !IsEntryClear()) return;
    if (ResourceItem* item = targetDropZone->TryGetItemLast()) AddItem(item);
}

bool PathController::IsEntryClear() const {
    if (beltObjects.empty()) return true;
    const Vec3 entry = path->Nodes().front()->position();
    return Vec3::Distance(beltObjects.back()->transform().position(), entry) > kEntryClearance;
}

void PathController::AddItem(ResourceItem* item) {
    Transform& itemTransform = item->transform();
    // The zone's own move, scale and turn tweens may still be running and would pull against the
    // jump. The scale is then set outright, as its tween may have been cut short.
    KillTweens(&itemTransform);
    itemTransform.SetLocalScale(Vec3::one() * ResourceItem::kScale);
    const Transform& entry = *path->Nodes().front();
    // The line may be gone by the time the item lands; the item is then left where it landed.
    Ref<PathController> line{this};
    TweenJump(itemTransform, entry.position(), kJumpPower, 1, animTime)
        .SetEase(Ease::OutQuad)
        .OnComplete([line, item] {
            if (line) line->LandOnBelt(item);
        });
    // The item faces along the path before it lands, because MoveItem judges a passed node by the
    // item's heading.
    itemTransform.SetRotation(entry.rotation());
}

void PathController::LandOnBelt(ResourceItem* item) {
    item->SetBelt();
    beltObjects.push_back(item);
    // It lands on node 0 and so heads for node 1; the path needs at least two nodes.
    resourceItemTargets.push_back(1);
}

void PathController::MoveItems() {
    // Only the belt surfaces depend on drawing; the items below move either way.
    if (Engine::Current().drawsTheWorld()) {
        for (ConveyorBelt* belt : conveyorBelts) {
            if (belt) belt->UpdateAnimation(conveyorSpeed);
        }
    }
    for (std::size_t i = 0; i < beltObjects.size();) {
        // When an item leaves, the next one slides into slot i, so i advances only if nothing was
        // removed.
        if (!MoveItem(i)) ++i;
    }
}

bool PathController::MoveItem(std::size_t index) {
    ResourceItem* item = beltObjects[index];
    // A car waiting at the end is a parked car to the player's collector; once taken it is the carrier's.
    if (!item->isBelt && !item->IsInPark()) {
        RemoveFromBelt(index);
        return true;
    }
    if (!item->CanMove() || item->IsProcess()) return false;
    Transform& itemTransform = item->transform();
    const Transform& target = *path->Nodes()[static_cast<std::size_t>(resourceItemTargets[index])];
    const Vec3 toTarget = (target.position() - itemTransform.position()).normalized();
    // Landing exactly on the node leaves no direction to follow: that counts as having passed it, or the
    // item would stand there for good.
    const bool onTheNode = toTarget == Vec3::zero();
    // A node ahead gives a dot near 1 and the item rides on; once it is overshot the way points
    // back, near -1, which is below the limit. A node off to the side, near 0, still counts as
    // ahead.
    if (!onTheNode && Vec3::Dot(toTarget, itemTransform.forward()) >= kPassedNodeDot) {
        itemTransform.SetPosition(itemTransform.position() + toTarget * speed * Time::deltaTime());
        return false;
    }
    if (AdvanceToNextNode(index)) return false;
    return TryExportParkingArea();
}

bool PathController::AdvanceToNextNode(std::size_t index) {
    const std::vector<Transform*>& nodes = path->Nodes();
    const auto next = static_cast<std::size_t>(resourceItemTargets[index] + 1);
    // With four nodes, an item heading for node 3 gets next = 4 and has reached the end.
    if (next >= nodes.size()) return false;
    Transform& itemTransform = beltObjects[index]->transform();
    const Vec3 passed = nodes[next - 1]->position();
    const Vec3 onward = (nodes[next]->position() - passed).normalized();
    // Placed from the node and not from the item's own position, so the overshoot of a long frame
    // does not carry over to the next stretch.
    itemTransform.SetPosition(passed + onward * kPastNodeDistance);
    // The heading comes from the next node's own forward, so nodes must roughly face the direction
    // of travel or the passed test would trigger early.
    itemTransform.SetForward(nodes[next]->forward());
    resourceItemTargets[index] = static_cast<int>(next);
    return true;
}

bool PathController::TryExportParkingArea() {
    ResourceItem* car = beltObjects.front();
    car->StopProcess();
    // Marked before the offer, so a refused car already counts as parked while it waits on the
    // belt.
    car->SetParkingArea();
    if (!parkingArea || !parkingArea->TryAddCar(car)) return false;
    RemoveFromBelt(0);
    return true;
}

void PathController::TryExportShowRoom() {
    if (beltObjects.empty() || !showroomPlaces) return;
    ResourceItem* car = beltObjects.front();
    // Asked before the car is changed: a refused car stays on the belt as it was.
    if (!showroomPlaces->PlaceNewResources(car)) return;
    car->StopProcess();
    RemoveFromBelt(0);
}

void PathController::RemoveFromBelt(std::size_t index) {
    const auto offset = static_cast<std::ptrdiff_t>(index);
    // Only a car that reached the end leaves the belt, whoever takes it from there.
    if (OnCarLeftLine.HasSubscribers()) OnCarLeftLine.Raise(beltObjects[index]);
    // The signal goes out first, while the index still points at the car; both lists then drop the
    // same index to stay aligned.
    beltObjects.erase(beltObjects.begin() + offset);
    resourceItemTargets.erase(resourceItemTargets.begin() + offset);
}

}  // namespace gy
