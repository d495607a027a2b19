/*
 * Switches four runner components of one object as a group. Open and Close both go through
 * SetRunnerPartsOn, which reaches each component by its accessor. An accessor looks its component
 * up on the first call and keeps the pointer; a lookup that finds nothing is not remembered and is
 * made again on the next call.
 */
#include "runner/RunnerGameSwitcher.h"

#include "platform/scene/GameObject.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/PathLimiterXAxis.h"
#include "runner/PlayerRunnerCollisionDetector.h"
#include "runner/PlayerRunnerMovement.h"

namespace gy {

PlayerRunnerMovement* RunnerGameSwitcher::PlayerMovement() {
    if (!_playerRunnerMovement) _playerRunnerMovement = GetComponent<PlayerRunnerMovement>();
    return _playerRunnerMovement;
}

PathLimiterXAxis* RunnerGameSwitcher::PathLimiter() {
    if (!_pathLimiterXAxis) _pathLimiterXAxis = GetComponent<PathLimiterXAxis>();
    return _pathLimiterXAxis;
}

CollectableCarStackManager* RunnerGameSwitcher::StackManager() {
    if (!_collectableCarStackManager) _collectableCarStackManager = GetComponent<CollectableCarStackManager>();
    return _collectableCarStackManager;
}

PlayerRunnerCollisionDetector* RunnerGameSwitcher::RunnerCollisionDetector() {
    if (!_playerRunnerCollisionDetector) _playerRunnerCollisionDetector = GetComponent<PlayerRunnerCollisionDetector>();
    return _playerRunnerCollisionDetector;
}

void RunnerGameSwitcher::Open() { SetRunnerPartsOn(true); }

void RunnerGameSwitcher::Close() { SetRunnerPartsOn(false); }

// A part the object does not have is skipped, and the others still switch.
void RunnerGameSwitcher::SetRunnerPartsOn(bool on) {
    if (PlayerRunnerMovement* movement = PlayerMovement()) movement->SetEnabled(on);
    if (PathLimiterXAxis* limiter = PathLimiter()) limiter->SetEnabled(on);
    if (CollectableCarStackManager* stack = StackManager()) stack->SetEnabled(on);
    // The detector is switched by its own flag; its enabled state is left as it is.
    if (PlayerRunnerCollisionDetector* detector = RunnerCollisionDetector()) detector->isActive = on;
}

}  // namespace gy
