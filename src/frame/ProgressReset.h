#pragma once

namespace gy {

// A fresh start for a player who asks for one: every saved key of the game's progress (levels, money,
// areas, upgrades, runs) is deleted, while the player's settings, the window's place and what was bought
// (no ads, the rating asked) stay.
class ProgressReset {
public:
    static void EraseProgress();
};

}  // namespace gy
