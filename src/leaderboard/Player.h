#pragma once

#include <optional>
#include <string>

#include "leaderboard/FlagSprite.h"

// Its own namespace: the game's vehicle is gy::Player.
namespace gy::leaderboard {

// One record of the board: an opponent, or the player (of whom only the placement is used).
struct Player {
    std::optional<FlagSprite> flag;
    std::string name;
    int rank = -1;  // kept with the record; nothing reads it
    // For an opponent, the rank number its row shows.
    int placement = -1;
};

}  // namespace gy::leaderboard
