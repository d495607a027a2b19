/*
 * Sorts the vehicle's trigger contacts into collecting, crashing, passing a gate and finishing,
 * and carries out the end of the run. The line is reached through the RunnerGameSwitcher on the
 * same object, and without one the haptics, obstacle and gate calls still happen.
 */
#include "runner/PlayerRunnerCollisionDetector.h"

#include "carrying/IdleCollider.h"
#include "carrying/Player.h"
#include "frame/HapticManager.h"
#include "runner/BeneficialGate.h"
#include "runner/CarDropZone.h"
#include "runner/ColliderBody.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/RunnerEndTrigger.h"
#include "runner/RunnerGameSwitcher.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "runner/RunnerStationaryObstacle.h"
#include "ui/UIManager.h"

namespace gy {

namespace {
CollectableCarStackManager* StackOf(const Component& part) {
    auto* switcher = part.GetComponent<RunnerGameSwitcher>();
    return switcher ? switcher->StackManager() : nullptr;
}
}  // namespace

void PlayerRunnerCollisionDetector::OnTriggerEnter(Collider& other) {
    // While inactive the vehicle ignores every contact, the end trigger included.
    if (!isActive) return;
    CollectableCarStackManager* stack = StackOf(*this);
    GameObject& body = BodyOf(other);
    if (auto* car = body.GetComponent<CollectableCar>(); car && !car->BeingCarried()) {
        HapticManager::Haptic(HapticType::SoftImpact);
        if (stack) stack->CollectCar(car);
    }
    if (auto* obstacle = body.GetComponent<RunnerStationaryObstacle>()) {
        HapticManager::Haptic(HapticType::HeavyImpact);
        obstacle->HitPlayer();
        // Index 1 is the first car behind the vehicle, so a crash costs the whole line.
        if (stack) stack->RemoveAtFromLastIndexOfList(1);
    }
    if (auto* gate = body.GetComponent<BeneficialGate>()) {
        HapticManager::Haptic(HapticType::LightImpact);
        // The vehicle passes no car, so a gate must cope with null here.
        gate->GoThroughTheGate(nullptr);
    }
    // Looked up on the touched collider's own object, not on the body that carries it.
    if (other.gameObject().GetComponent<RunnerEndTrigger>()) EndRun();
}

// Every manager may be absent: its steps are skipped and the others still run.
void PlayerRunnerCollisionDetector::EndRun() {
    UIManager* ui = UIManager::Instance();
    if (ui) ui->LevelComplete();
    if (Player* player = Player::Instance()) player->SetState(PlayerState::Idle);
    RunnerLevelGeneratorManager* manager = RunnerLevelGeneratorManager::Instance();
    RunnerLevelGenerator* played = manager ? manager->LastPlayedLevel() : nullptr;
    if (CarDropZone* dropZone = played ? played->CurrentCarDropZone() : nullptr) {
        // The tail of a long line may not have reached the finish drop gate yet: it is delivered all the same,
        // instead of standing frozen on the track while still counted as carried.
        if (CollectableCarStackManager* stack = StackOf(*this)) stack->DeliverCarriedCars(*dropZone);
        // Started after the cars have been sent off, and on the drop zone, so the routine belongs
        // to the zone and not to the vehicle.
        dropZone->StartCoroutine(dropZone->AddResourceToSeparatePlaces());
    }
    if (manager) manager->RealeseCamera();
    if (_idleCollider) _idleCollider->SetActive(true);
    if (ui) ui->LevelStart();
}

}  // namespace gy
