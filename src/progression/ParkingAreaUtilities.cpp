/*
 * Reads and writes a parking area's capacity stage by id, and picks its price row by area level.
 */
#include "progression/ParkingAreaUtilities.h"

#include "progression/AreaLevel.h"
#include "progression/ParkingAreaData.h"
#include "progression/SavedPerId.h"

namespace gy {

namespace {
constexpr SavedPerId<ConveyorStage> kCapacityStage{"parking_capacity"};
using Data = ParkingAreaData;
}  // namespace

ConveyorStage ParkingAreaUtilities::GetParkingCapacityStage(std::string_view id) {
    return kCapacityStage.Get(id);
}
void ParkingAreaUtilities::SetParkingCapacityStage(std::string_view id, ConveyorStage value) {
    kCapacityStage.Set(id, value);
}

// Returns the shared row itself, not a copy, so edits reach later callers. Levels outside 1 to 4
// get the fifth row, so no range check is needed.
PriceRow& ParkingAreaUtilities::GetCapacityValue(int level) {
    return AreaLevel::Pick(level, Data::CapacityUpgradeValuesLevel1, Data::CapacityUpgradeValuesLevel2,
                           Data::CapacityUpgradeValuesLevel3, Data::CapacityUpgradeValuesLevel4,
                           Data::CapacityUpgradeValuesLevel5);
}

}  // namespace gy
