#pragma once

#include "leaderboard/FlagSprite.h"

namespace gy {

// One flag of FlagSO; it is drawn with probability priorityPower ÷ the sum of all powers.
struct Flag {
    int priorityPower = 1;
    FlagSprite flagSprite;
};

}  // namespace gy
