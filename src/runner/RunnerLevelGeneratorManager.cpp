/*
 * Swaps levels between the world and the play area, and drives the run's cameras and its start.
 * PlayEnteredRunnerLevel moves the entered level to the end pivot and puts the rebuilt joker in
 * its place, both in the world and in the list. The entered level then becomes the joker, so the
 * next swap clears and reuses it. The camera methods do nothing without a camera controller.
 */
#include "runner/RunnerLevelGeneratorManager.h"

#include <algorithm>
#include <vector>

#include "carrying/Player.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/scene/GameObject.h"
#include "runner/PlayerRunnerMovement.h"
#include "runner/RunnerGameSwitcher.h"
#include "runner/RunnerLevelEnterGate.h"
#include "runner/RunnerLevelGenerator.h"
#include "ui/CameraPriortyController.h"

namespace gy {

void RunnerLevelGeneratorManager::PlayEnteredRunnerLevel(RunnerLevelGenerator& entered) {
    const auto found = std::find(runnerLevelGenerators.begin(), runnerLevelGenerators.end(), &entered);
    if (found == runnerLevelGenerators.end()) {
        Log::Warning("RunnerLevelGeneratorManager: {} is not a level of the world; entry ignored",
                     entered.gameObject().name());
        std::vector<RunnerLevelEnterGate*> gates;
        entered.gameObject().GetComponentsInChildren(gates, true);
        for (RunnerLevelEnterGate* gate : gates) gate->Close();
        return;
    }
    // Index and position are taken first: the erase makes `found` invalid and the move changes the
    // position.
    const auto index = found - runnerLevelGenerators.begin();
    const Vec3 place = entered.transform().position();
    _lastPlayedLevel = &entered;
    RunnerLevelGenerator* joker = jokerRunnerLevelGenerator;
    // Set before GenerateLevel, which reads the number to decide on upgrade gates and passes it to
    // the middle islands.
    if (joker) joker->SetLevelNumber(entered.LevelNumber());
    if (runnerEndPivotPoint) {
        entered.transform().SetPositionAndRotation(runnerEndPivotPoint->position(), Quat::identity());
    }
    runnerLevelGenerators.erase(found);
    if (joker) {
        joker->ClearLevel();
        joker->GenerateLevel();
        // Moved after the rebuild, so the new islands are laid out in the joker's old pose and
        // carried along.
        joker->transform().SetPositionAndRotation(place, Quat::Euler({0.0f, kWorldLevelYaw, 0.0f}));
        // Entering B from A, B, C with joker J leaves A, J, C, and B is the next joker. Without a
        // joker the list just gets shorter.
        runnerLevelGenerators.insert(runnerLevelGenerators.begin() + index, joker);
    }
    jokerRunnerLevelGenerator = &entered;
    Log::Debug("Shuffled");
}

void RunnerLevelGeneratorManager::AssingRunnerStartCamera() {
    if (auto* cameras = CameraPriortyController::Instance()) cameras->AssingNewCamera(runnerStartCamera);
}

void RunnerLevelGeneratorManager::AssignRunnerCamera() {
    auto* cameras = CameraPriortyController::Instance();
    if (!cameras) return;
    cameras->ReleaseNewCamera(runnerStartCamera);
    cameras->AssingNewCamera(runnerCamera);
}

// Releases both cameras, whichever was assigned last.
void RunnerLevelGeneratorManager::RealeseCamera() {
    auto* cameras = CameraPriortyController::Instance();
    if (!cameras) return;
    cameras->ReleaseNewCamera(runnerCamera);
    cameras->ReleaseNewCamera(runnerStartCamera);
}

bool RunnerLevelGeneratorManager::IsRunnerState() const {
    const Player* player = Player::Instance();
    return player && player->CurrentState() == PlayerState::Runner;
}

// Does nothing when the player, its runner switcher or the movement part is absent.
void RunnerLevelGeneratorManager::StartRun() {
    Player* player = Player::Instance();
    auto* switcher = player ? dynamic_cast<RunnerGameSwitcher*>(player->RunnerGame()) : nullptr;
    if (PlayerRunnerMovement* movement = switcher ? switcher->PlayerMovement() : nullptr) movement->StartRun();
}

}  // namespace gy
