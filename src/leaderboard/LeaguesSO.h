#pragma once

#include <vector>

#include "leaderboard/League.h"

namespace gy {

// The leagues in order, league 0 the lowest; first place in one promotes to the next.
class LeaguesSO {
public:
    std::vector<League> leagues;
};

}  // namespace gy
