#pragma once

#include <string_view>

#include "progression/ConveyorStage.h"
#include "progression/PriceRow.h"

namespace gy {

// The saved capacity stage of parking areas and their price rows by area level (the table rows themselves).
class ParkingAreaUtilities {
public:
    static ConveyorStage GetParkingCapacityStage(std::string_view id);
    static void SetParkingCapacityStage(std::string_view id, ConveyorStage value);
    static PriceRow& GetCapacityValue(int level);
};

}  // namespace gy
