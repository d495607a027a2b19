#pragma once

#include <optional>
#include <vector>

#include "leaderboard/Flag.h"

namespace gy {

// The flags opponents are given, each with its weight.
class FlagSO {
public:
    std::vector<Flag> flags;
    // Working list: the running sums of the powers, filled by each draw.
    std::vector<int> flagPowers;

    // Nothing when there are no flags or every power is 0; a negative power counts as 0.
    std::optional<FlagSprite> GetRandomFlag();
};

}  // namespace gy
