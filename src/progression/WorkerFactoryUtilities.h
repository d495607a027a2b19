#pragma once

#include <string_view>

#include "progression/AreaLevel.h"
#include "progression/FactoryStage.h"
#include "progression/PriceRow.h"
#include "progression/SavedPerId.h"
#include "progression/StageIndex.h"

namespace gy {

// The saved speed and count stages of worker factories, and their price rows by area level. Production and
// sale workers differ only in their tables (Data) and saved-key prefixes (Keys::speed, Keys::count).
// Rows are returned as the table rows themselves (remote configuration overwrites them in place).
template <typename Data, typename Keys>
class WorkerFactoryUtilities {
public:
    static FactoryStage GetNPCSlaveSpeedStage(std::string_view id) { return kSpeedStage.Get(id); }
    static void SetNPCSlaveSpeedStage(std::string_view id, FactoryStage value) { kSpeedStage.Set(id, value); }
    static FactoryStage GetNPCSlaveCountStage(std::string_view id) { return kCountStage.Get(id); }
    static void SetNPCSlaveCountStage(std::string_view id, FactoryStage value) { kCountStage.Set(id, value); }

    // The stage effects, read at the moment of use (remote configuration may have changed them).
    static float GetAgentSpeed(FactoryStage stage) { return Data::agentSpeed[StageIndex(stage)]; }
    static float GetLoadedSpeedMultiplier() { return Data::agentLoadedSpeedMultiplier; }
    static int GetAgentCount(FactoryStage stage) { return Data::agentCount[StageIndex(stage)]; }

    static PriceRow& GetSpeedValue(int level) {
        return AreaLevel::Pick(level, Data::SpeedUpgradeValuesLevel1, Data::SpeedUpgradeValuesLevel2,
                               Data::SpeedUpgradeValuesLevel3, Data::SpeedUpgradeValuesLevel4,
                               Data::SpeedUpgradeValuesLevel5);
    }
    static PriceRow& GetCountValue(int level) {
        return AreaLevel::Pick(level, Data::CountUpgradeValuesLevel1, Data::CountUpgradeValuesLevel2,
                               Data::CountUpgradeValuesLevel3, Data::CountUpgradeValuesLevel4,
                               Data::CountUpgradeValuesLevel5);
    }

private:
    static constexpr SavedPerId<FactoryStage> kSpeedStage{Keys::speed};
    static constexpr SavedPerId<FactoryStage> kCountStage{Keys::count};
};

}  // namespace gy
