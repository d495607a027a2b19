/*
 * Gives access to a production line's saved stages by its id and to its price and pile rows by
 * area level. The two lookups are independent: the caller supplies the level and then indexes the
 * returned row with a stage.
 */
#include "progression/ConveyorBeltUtilities.h"

#include "progression/AreaLevel.h"
#include "progression/ConveyorBeltUpgradeDat.h"
#include "progression/SavedPerId.h"

namespace gy {

namespace {
// Speed and income use different key names, so one line id can carry both stages.
constexpr SavedPerId<ConveyorStage> kSpeedStage{"conveyor_speed"};
constexpr SavedPerId<ConveyorStage> kIncomeStage{"conveyor_income"};
using Dat = ConveyorBeltUpgradeDat;
}  // namespace

ConveyorStage ConveyorBeltUtilities::GetConveyorSpeedStage(std::string_view id) {
    return kSpeedStage.Get(id);
}
void ConveyorBeltUtilities::SetConveyorSpeedStage(std::string_view id, ConveyorStage value) {
    kSpeedStage.Set(id, value);
}
ConveyorStage ConveyorBeltUtilities::GetConveyorIncomeStage(std::string_view id) {
    return kIncomeStage.Get(id);
}
void ConveyorBeltUtilities::SetConveyorIncomeStage(std::string_view id, ConveyorStage value) {
    kIncomeStage.Set(id, value);
}

// Level 2 gives the second row, while 0 or 7 gives the fifth. The result refers to the shared
// table, so writing through it changes what later callers read; copy the row to alter it locally.
PriceRow& ConveyorBeltUtilities::GetSpeedValue(int level) {
    return AreaLevel::Pick(level, Dat::SpeedUpgradeValuesLevel1, Dat::SpeedUpgradeValuesLevel2,
                           Dat::SpeedUpgradeValuesLevel3, Dat::SpeedUpgradeValuesLevel4,
                           Dat::SpeedUpgradeValuesLevel5);
}

PriceRow& ConveyorBeltUtilities::GetIncomeValue(int level) {
    return AreaLevel::Pick(level, Dat::IncomeUpgradeValuesLevel1, Dat::IncomeUpgradeValuesLevel2,
                           Dat::IncomeUpgradeValuesLevel3, Dat::IncomeUpgradeValuesLevel4,
                           Dat::IncomeUpgradeValuesLevel5);
}

// With the built-in values, level 3 at income stage 2 gives 5 piles per car.
std::array<int, 4>& ConveyorBeltUtilities::GetSpawnAmountValue(int level) {
    return AreaLevel::Pick(level, Dat::moneySpawnAmountPerCarLevel1, Dat::moneySpawnAmountPerCarLevel2,
                           Dat::moneySpawnAmountPerCarLevel3, Dat::moneySpawnAmountPerCarLevel4,
                           Dat::moneySpawnAmountPerCarLevel5);
}

}  // namespace gy
