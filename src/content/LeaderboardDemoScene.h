#pragma once

namespace gy {

class SceneManager;

// "LeaderboardDemoScene": a small floor with the HUD that brings the leaderboard up as it starts, and
// again each time it is left, for looking at the climb at phone size.
void RegisterLeaderboardDemoScene(SceneManager& scenes);

}  // namespace gy
