#pragma once

#include <array>

#include "progression/PriceRow.h"

namespace gy {

// The tables of a worker factory. Production and sale workers start from the same values but each class
// that derives from this (naming itself as Owner) gets rows of its own, changed only by RemoteConfigManager.
template <typename Owner>
class WorkerFactoryUpgradeData {
    static constexpr std::array<PriceRow, 5> kBuiltInPrices{{
        {1000, 4000, 8000, kMaxedPrice},
        {22500, 37500, 95000, kMaxedPrice},
        {200000, 350000, 750000, kMaxedPrice},
        {600000, 1000000, 2250000, kMaxedPrice},
        {1800000, 3200000, 6500000, kMaxedPrice},
    }};

public:
    static inline PriceRow SpeedUpgradeValuesLevel1 = kBuiltInPrices[0];
    static inline PriceRow SpeedUpgradeValuesLevel2 = kBuiltInPrices[1];
    static inline PriceRow SpeedUpgradeValuesLevel3 = kBuiltInPrices[2];
    static inline PriceRow SpeedUpgradeValuesLevel4 = kBuiltInPrices[3];
    static inline PriceRow SpeedUpgradeValuesLevel5 = kBuiltInPrices[4];

    static inline PriceRow CountUpgradeValuesLevel1 = kBuiltInPrices[0];
    static inline PriceRow CountUpgradeValuesLevel2 = kBuiltInPrices[1];
    static inline PriceRow CountUpgradeValuesLevel3 = kBuiltInPrices[2];
    static inline PriceRow CountUpgradeValuesLevel4 = kBuiltInPrices[3];
    static inline PriceRow CountUpgradeValuesLevel5 = kBuiltInPrices[4];

    // Walking speed of every worker of the factory, by its speed stage.
    static inline std::array<float, 4> agentSpeed{2.0f, 3.0f, 4.0f, 5.0f};
    // Workers of the factory, by its count stage: stage 0 has none.
    static inline std::array<int, 4> agentCount{0, 1, 2, 3};
    // Factor on agentSpeed while a worker carries a load.
    static inline float agentLoadedSpeedMultiplier = 0.6f;

    static constexpr int maxSpeedStage = 3;
    static constexpr int maxCountStage = 3;
};

}  // namespace gy
