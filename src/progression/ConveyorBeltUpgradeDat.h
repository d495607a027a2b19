#pragma once

#include <array>

#include "progression/PriceRow.h"

namespace gy {

// The production lines' tables. Rows are changed in place only by RemoteConfigManager; everyone else reads
// them at the moment of use.
class ConveyorBeltUpgradeDat {
    // Speed and income prices start equal but are separate rows, so remote configuration can set each.
    static constexpr std::array<PriceRow, 5> kBuiltInPrices{{
        {1500, 3000, 5000, kMaxedPrice},
        {15000, 30000, 60000, kMaxedPrice},
        {100000, 150000, 250000, kMaxedPrice},
        {275000, 400000, 700000, kMaxedPrice},
        {900000, 1250000, 2000000, kMaxedPrice},
    }};

public:
    static inline PriceRow SpeedUpgradeValuesLevel1 = kBuiltInPrices[0];
    static inline PriceRow SpeedUpgradeValuesLevel2 = kBuiltInPrices[1];
    static inline PriceRow SpeedUpgradeValuesLevel3 = kBuiltInPrices[2];
    static inline PriceRow SpeedUpgradeValuesLevel4 = kBuiltInPrices[3];
    static inline PriceRow SpeedUpgradeValuesLevel5 = kBuiltInPrices[4];

    static inline PriceRow IncomeUpgradeValuesLevel1 = kBuiltInPrices[0];
    static inline PriceRow IncomeUpgradeValuesLevel2 = kBuiltInPrices[1];
    static inline PriceRow IncomeUpgradeValuesLevel3 = kBuiltInPrices[2];
    static inline PriceRow IncomeUpgradeValuesLevel4 = kBuiltInPrices[3];
    static inline PriceRow IncomeUpgradeValuesLevel5 = kBuiltInPrices[4];

    // Effects of the line's speed stage, the same at every level.
    // Seconds the path controller adds to the line's animation time before it requests its next item.
    static inline std::array<float, 4> pathRequestSpeed{0.6f, 0.5f, 0.4f, 0.25f};
    // World units per second along the belt path.
    static inline std::array<float, 4> pathSpeed{1.6f, 2.0f, 3.0f, 4.0f};
    // Seconds each processing machine holds an item.
    static inline std::array<float, 4> processingMachineSpeed{0.6f, 0.5f, 0.2f, 0.2f};
    // Speed handed to the belts' animation every frame.
    static inline std::array<float, 4> processingBandSpeed{0.5f, 0.6f, 1.1f, 1.4f};

    // Money piles for one sold car, by the line's income stage.
    static inline std::array<int, 4> moneySpawnAmountPerCarLevel1{1, 2, 3, 5};
    static inline std::array<int, 4> moneySpawnAmountPerCarLevel2{2, 3, 4, 5};
    static inline std::array<int, 4> moneySpawnAmountPerCarLevel3{3, 4, 5, 8};
    static inline std::array<int, 4> moneySpawnAmountPerCarLevel4{3, 4, 5, 8};
    static inline std::array<int, 4> moneySpawnAmountPerCarLevel5{2, 3, 4, 6};

    // The amount of one pile, by area level − 1; the line's label shows it times the pile count.
    static inline std::array<int, 5> moneyBasePrice{100, 1000, 5000, 15000, 60000};

    static constexpr int maxSpeedStage = 3;
    static constexpr int maxIncomeStage = 3;
};

}  // namespace gy
