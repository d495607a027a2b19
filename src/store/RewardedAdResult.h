#pragma once

namespace gy {

// How a store-side rewarded request ended.
enum class RewardedAdResult : int {
    Failed = 0,
    Skipped = 1,
    Finished = 2,
};

}  // namespace gy
