/*
 * Stores each showroom's sale speed stage under a prefix and its id, and hands out the price row
 * of an area level by reference, so that writing to the result changes the table.
 */
#include "progression/SaleAreaUtilities.h"

#include "progression/AreaLevel.h"
#include "progression/SaleAreaData.h"
#include "progression/SavedPerId.h"

namespace gy {

namespace {
// SavedStages lists the same prefix; the two must stay equal.
constexpr SavedPerId<ConveyorStage> kSpeedStage{"sale_speed"};
using Data = SaleAreaData;
}  // namespace

ConveyorStage SaleAreaUtilities::GetSaleSpeedStage(std::string_view id) {
    return kSpeedStage.Get(id);
}
void SaleAreaUtilities::SetSaleSpeedStage(std::string_view id, ConveyorStage value) {
    kSpeedStage.Set(id, value);
}

PriceRow& SaleAreaUtilities::GetSpeedValue(int level) {
    return AreaLevel::Pick(level, Data::SpeedUpgradeValuesLevel1, Data::SpeedUpgradeValuesLevel2,
                           Data::SpeedUpgradeValuesLevel3, Data::SpeedUpgradeValuesLevel4,
                           Data::SpeedUpgradeValuesLevel5);
}

}  // namespace gy
