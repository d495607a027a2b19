#pragma once

#include <string>

namespace gy {

// One league: a board of its own size and climb.
struct League {
    std::string leagueName;
    int numberOfPlayers = 0;
    int jumpNumber = 0;
};

}  // namespace gy
