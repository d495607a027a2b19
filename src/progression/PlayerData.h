#pragma once

#include <array>

#include "progression/PriceRow.h"

namespace gy {

// The player's upgrade curve, by speed or capacity stage 0 … 10. Rows are changed in place only by
// RemoteConfigManager.
class PlayerData {
    static constexpr std::array<int, 11> kBuiltInPrices{7500,   16000,   50000,   125000,  250000,     500000,
                                                        800000, 1200000, 1700000, 2300000, kMaxedPrice};

public:
    // The vehicle's top speed. Not an even step: 31 → 33.5 at stage 5 and 39.5 → 40 at stage 10.
    static inline std::array<float, 11> PlayerSpeedValues{25.0f, 26.5f, 28.0f, 29.5f, 31.0f, 33.5f,
                                                          35.0f, 36.5f, 38.0f, 39.5f, 40.0f};
    // Only shown, never applied.
    static inline std::array<float, 11> PlayerSpeedTextValues{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f,
                                                              1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
    // How many items the carried stack holds.
    static inline std::array<int, 11> PlayerCapacityValues{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};

    static inline std::array<int, 11> PlayerSpeedPrices = kBuiltInPrices;
    static inline std::array<int, 11> PlayerCapacityPrices = kBuiltInPrices;

    static constexpr int MaxSpeedLevel = 10;
    static constexpr int MaxCapacityLevel = 10;
};

}  // namespace gy
