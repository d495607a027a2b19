#pragma once

#include <array>

#include "progression/ParkingAreaData.h"
#include "progression/PriceRow.h"

namespace gy {

// The showrooms' tables; price rows are changed in place only by RemoteConfigManager.
class SaleAreaData {
public:
    static inline PriceRow SpeedUpgradeValuesLevel1 = ParkingAreaData::kBuiltInCapacityPrices[0];
    static inline PriceRow SpeedUpgradeValuesLevel2 = ParkingAreaData::kBuiltInCapacityPrices[1];
    static inline PriceRow SpeedUpgradeValuesLevel3 = ParkingAreaData::kBuiltInCapacityPrices[2];
    static inline PriceRow SpeedUpgradeValuesLevel4 = ParkingAreaData::kBuiltInCapacityPrices[3];
    static inline PriceRow SpeedUpgradeValuesLevel5 = ParkingAreaData::kBuiltInCapacityPrices[4];

    // Seconds per sale before the showroom's factor of 3.5: the same at every stage, so a sale takes
    // 1.225 s whatever the sale speed stage; only the label below changes.
    static inline std::array<float, 4> carSellDuration{0.35f, 0.35f, 0.35f, 0.35f};
    // The multiplier on the salesman's label, shown as the number and "X".
    static inline std::array<float, 4> speedValueText{1.0f, 1.5f, 2.0f, 3.0f};

    static constexpr int maxSpeedStage = 3;
};

}  // namespace gy
