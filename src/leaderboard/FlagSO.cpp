/*
 * Draws a flag at random, weighted by power, by finding where one draw falls among the running
 * sums.
 */
#include "leaderboard/FlagSO.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace gy {

std::optional<FlagSprite> FlagSO::GetRandomFlag() {
    flagPowers.clear();
    int total = 0;
    for (const Flag& flag : flags) {
        total += std::max(flag.priorityPower, 0);
        flagPowers.push_back(total);
    }
    if (total == 0) return std::nullopt;
    const int draw = Random::Range(0, total);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Powers 3, 0, 2 give sums 3, 3, 5: a draw of 3 picks the last flag.
        if (flagPowers[i] > draw) return flags[i].flagSprite;
    }
    return std::nullopt;
}

}  // namespace gy
