#pragma once

namespace gy {

// How the locked items of a store tab can be won: by a rewarded video, for money, or not at all.
enum class UnlockableClusterType : int {
    None = 0,
    OnlyWithRewarded = 1,
    OnlyWithCurrency = 2,
};

}  // namespace gy
