#pragma once

namespace gy {

class LeaderboardUI;
class Transform;

// The full-screen leaderboard prompt under the HUD's canvas, with the game's opponents and leagues, and
// the hook that shows it when a run ends.
LeaderboardUI* BuildLeaderboard(Transform* canvas);

}  // namespace gy
