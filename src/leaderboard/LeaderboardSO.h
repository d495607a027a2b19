#pragma once

#include <vector>

#include "leaderboard/Player.h"

namespace gy {

// The board's configuration: the made-up opponents, the size of one climb and of the board.
class LeaderboardSO {
public:
    std::vector<leaderboard::Player> players;
    int jumpNumber = 10;
    // The player's first placement is taken from it.
    int numberOfPlayers = 100;
    leaderboard::Player mainPlayer;

    leaderboard::Player& MainPlayer() { return mainPlayer; }
};

}  // namespace gy
