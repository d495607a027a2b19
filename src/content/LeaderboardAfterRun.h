#pragma once

#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

class ILeaderboardUI;

// Shows the leaderboard when a run ends. The run's end reports the level's completion while the player is
// still in the runner state (the run's entry reports it from the idle state), so this listens to that
// report and adds none of its own. It opens the board a frame later, once the hand-over back to the
// factory has run.
class LeaderboardAfterRun : public Component {
public:
    ILeaderboardUI* leaderboard = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine OpenNextFrame();

    ScopedConnection<> levelComplete_;
};

}  // namespace gy
