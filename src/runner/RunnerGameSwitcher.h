#pragma once

#include "frame/BaseSwitchManager.h"

namespace gy {

class CollectableCarStackManager;
class PathLimiterXAxis;
class PlayerRunnerCollisionDetector;
class PlayerRunnerMovement;

// Turns the player's runner parts on and off with the player's mode. The parts are found on the player's
// object on first use; other code reaches them only through these accessors.
class RunnerGameSwitcher : public BaseSwitchManager {
public:
    void Open() override;
    void Close() override;

    PlayerRunnerMovement* PlayerMovement();
    PathLimiterXAxis* PathLimiter();
    CollectableCarStackManager* StackManager();
    PlayerRunnerCollisionDetector* RunnerCollisionDetector();

private:
    void SetRunnerPartsOn(bool on);

    PlayerRunnerMovement* _playerRunnerMovement = nullptr;
    PathLimiterXAxis* _pathLimiterXAxis = nullptr;
    CollectableCarStackManager* _collectableCarStackManager = nullptr;
    PlayerRunnerCollisionDetector* _playerRunnerCollisionDetector = nullptr;
};

}  // namespace gy
