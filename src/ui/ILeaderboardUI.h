#pragma once

namespace gy {

// The leaderboard prompt as the UI manager sees it. It registers its own routine with the manager's
// prompt list, so the manager needs nothing more of it.
class ILeaderboardUI {
public:
    virtual ~ILeaderboardUI() = default;
    virtual void Open() = 0;
};

}  // namespace gy
