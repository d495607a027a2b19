#pragma once

#include <array>

namespace gy {

// The price of unlocking an area, by its level. Changed only by RemoteConfigManager.
class UnlockableAreaData {
public:
    // Also what a missing remote price falls back to.
    static constexpr std::array<int, 5> kBuiltInUnlockPrices{20000, 400000, 2500000, 7500000, 25000000};

    static inline int UnlockPriceLevel1 = kBuiltInUnlockPrices[0];
    static inline int UnlockPriceLevel2 = kBuiltInUnlockPrices[1];
    static inline int UnlockPriceLevel3 = kBuiltInUnlockPrices[2];
    static inline int UnlockPriceLevel4 = kBuiltInUnlockPrices[3];
    static inline int UnlockPriceLevel5 = kBuiltInUnlockPrices[4];
};

}  // namespace gy
