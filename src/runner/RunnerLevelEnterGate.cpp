/*
 * Connects a gate to the level swap and to the start of a run. CanEnter asks the manager's list of
 * world levels, EnterGate hands the gate's level to the manager, and PlacePlayerAtRunStart puts
 * the player on the same pivot the manager moves an entered level to. The gate keeps no open or
 * shut flag of its own.
 */
#include "runner/RunnerLevelEnterGate.h"

#include <algorithm>
#include <vector>

#include "carrying/Player.h"
#include "platform/physics/Collider.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/GameObject.h"
#include "runner/PlayerRunnerMovement.h"
#include "runner/RunnerGameSwitcher.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"

namespace gy {

// The swap takes the entered level out of the list, so its gate answers false from then on without
// being told.
bool RunnerLevelEnterGate::CanEnter() const {
    const RunnerLevelGeneratorManager* manager = RunnerLevelGeneratorManager::Instance();
    if (!manager || !runnerLevelGenerator) return false;
    const auto& levels = manager->runnerLevelGenerators;
    return std::find(levels.begin(), levels.end(), runnerLevelGenerator) != levels.end();
}

void RunnerLevelEnterGate::EnterGate() {
    const Player* player = Player::Instance();
    // A swap moves and rebuilds levels, so it must not happen during a run. Without a player the
    // swap still goes ahead.
    if (player && player->CurrentState() == PlayerState::Runner) return;
    RunnerLevelGeneratorManager* manager = RunnerLevelGeneratorManager::Instance();
    if (manager && runnerLevelGenerator) manager->PlayEnteredRunnerLevel(*runnerLevelGenerator);
}

void RunnerLevelEnterGate::PlacePlayerAtRunStart(Player& player) {
    RunnerLevelGeneratorManager* manager = RunnerLevelGeneratorManager::Instance();
    if (!manager) return;
    if (const Transform* start = manager->RunnerEndPivotPoint()) {
        player.transform().SetPositionAndRotation(start->position(), Quat::LookRotation(start->forward()));
    }
    auto* switcher = dynamic_cast<RunnerGameSwitcher*>(player.RunnerGame());
    // With no runner switcher or no movement part only the stop is skipped; the camera is still
    // assigned.
    if (PlayerRunnerMovement* movement = switcher ? switcher->PlayerMovement() : nullptr) movement->StopRun();
    manager->AssingRunnerStartCamera();
}

void RunnerLevelEnterGate::Close() {
    std::vector<Collider*> colliders;
    gameObject().GetComponents(colliders);
    for (Collider* collider : colliders) collider->SetEnabled(false);
}

void RunnerLevelEnterGate::OnEnable() { EnabledSet<RunnerLevelEnterGate>::Add(*this); }

void RunnerLevelEnterGate::OnDisable() { EnabledSet<RunnerLevelEnterGate>::Remove(*this); }

}  // namespace gy
