/*
 * Carries a runner car from its place in the line to its end as a box. The drop gate starts this:
 * the car leaves the stack, shrinks towards the gate, spawns a ResourceItem of its cargo type and
 * deactivates itself. Deactivation runs OnDisable, which resets the car for its next use.
 */
#include "runner/CollectableCar.h"

#include "carrying/ResourceItem.h"
#include "frame/ObjectSpawner.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "runner/CarDropZone.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/RunnerTrack.h"

namespace gy {

Rigidbody* CollectableCar::Rb() {
    if (!_rb) _rb = GetComponent<Rigidbody>();
    return _rb;
}

void CollectableCar::SetCarLevel(int level) {
    cargoType = static_cast<CargoType>(level);
    ShowModel(level);
}

void CollectableCar::UpgradeCar() {
    const int level = static_cast<int>(cargoType);
    // Capped by the last played level and by RED. With a last played level of 2 and RED above it,
    // a car at 1 becomes 2 and a car at 2 stays.
    if (level >= RunnerTrack::LastPlayedLevelNumber() || cargoType >= CargoType::RED) return;
    cargoType = static_cast<CargoType>(level + 1);
    ShowModel(level + 1);
    CollectAnimation(0.0f);
}

// Pulses the model rather than the car's root, whose scale the drop gate's shrinking uses.
void CollectableCar::CollectAnimation(float delay) {
    if (!modelHolder) return;
    Sequence::Create()
        .Append(TweenScale(*modelHolder, kPulseScale, kPulseHalf).SetEase(Ease::InQuart))
        .Append(TweenScale(*modelHolder, 1.0f, kPulseHalf).SetEase(Ease::OutQuart))
        .SetDelay(delay)
        .SetTarget(modelHolder);
}

void CollectableCar::Pop() {
    _beingCarried = false;
    gameObject().SetActive(false);
}

void CollectableCar::SetCollectedByRecycleZone(CarDropZone* dropZone, DropGateSide side, Vec3 point) {
    // Only from the line: a car already on its way has a stale index that names another car now.
    if (!_beingCarried) return;
    // Taken out of the line at once, while _stackIndex still names this car, not when the
    // shrinking ends.
    if (CollectableCarStackManager* stack = CollectableCarStackManager::Instance()) {
        stack->RecycleCarFromGivenIndexOfList(_stackIndex);
    }
    TweenScale(transform(), kRecycleScale, kRecycleDuration);
    // The zone may be gone when the move ends; the reference then yields null and TurnIntoBox
    // skips the hand-over.
    Ref<CarDropZone> zone(dropZone);
    TweenMove(transform(), point, kRecycleDuration).OnComplete([this, zone, side] {
        TurnIntoBox(zone.get(), side);
    });
}

void CollectableCar::TurnIntoBox(CarDropZone* dropZone, DropGateSide side) {
    ObjectSpawner* spawner = ObjectSpawner::Instance();
    GameObject* made = spawner ? spawner->Spawn("ResourceItem", transform().position()) : nullptr;
    ResourceItem* item = made ? made->GetComponent<ResourceItem>() : nullptr;
    if (!item) {
        Log::Debug("ResourceItem missing !");
    } else {
        // Must be copied before Pop, whose deactivation resets cargoType to BLUE.
        item->SetCargoType(cargoType);
        if (dropZone) dropZone->AddResource(item, side);
    }
    // Runs even when no box could be made, so the shrunken car never stays in the scene.
    Pop();
}

void CollectableCar::ResetCollectableCar() {
    cargoType = CargoType::BLUE;
    SetCarLevel(0);
    _onceCarriedByPlayer = false;
    // Undoes the shrinking from the drop gate, or a reused car would appear at kRecycleScale.
    transform().SetLocalScale(Vec3::one());
    if (carCollider) carCollider->SetEnabled(true);
    _beingCarried = false;
}

void CollectableCar::OnDisable() {
    ResetCollectableCar();
}

// The level is the index into carModels; one without a model hides them all.
void CollectableCar::ShowModel(int level) {
    for (std::size_t i = 0; i < carModels.size(); ++i) {
        if (carModels[i]) carModels[i]->gameObject().SetActive(static_cast<int>(i) == level);
    }
}

}  // namespace gy
