#pragma once

#include <array>

#include "progression/PriceRow.h"

namespace gy {

// The parking areas' tables; price rows are changed in place only by RemoteConfigManager.
class ParkingAreaData {
public:
    // Showrooms' sale speed prices start from these too (SaleAreaData).
    static constexpr std::array<PriceRow, 5> kBuiltInCapacityPrices{{
        {4000, 8000, 12000, kMaxedPrice},
        {50000, 100000, 200000, kMaxedPrice},
        {300000, 500000, 800000, kMaxedPrice},
        {600000, 900000, 1400000, kMaxedPrice},
        {900000, 1600000, 2400000, kMaxedPrice},
    }};

    static inline PriceRow CapacityUpgradeValuesLevel1 = kBuiltInCapacityPrices[0];
    static inline PriceRow CapacityUpgradeValuesLevel2 = kBuiltInCapacityPrices[1];
    static inline PriceRow CapacityUpgradeValuesLevel3 = kBuiltInCapacityPrices[2];
    static inline PriceRow CapacityUpgradeValuesLevel4 = kBuiltInCapacityPrices[3];
    static inline PriceRow CapacityUpgradeValuesLevel5 = kBuiltInCapacityPrices[4];

    // Parking points in use, by the capacity stage.
    static inline std::array<int, 4> maxCapacities{9, 15, 21, 30};

    static constexpr int maxCapacityStage = 3;
};

}  // namespace gy
