#pragma once

#include <string_view>

#include "progression/ConveyorStage.h"
#include "progression/PriceRow.h"

namespace gy {

// The saved sale speed stage of showrooms and their price rows by area level (the table rows themselves).
class SaleAreaUtilities {
public:
    static ConveyorStage GetSaleSpeedStage(std::string_view id);
    static void SetSaleSpeedStage(std::string_view id, ConveyorStage value);
    static PriceRow& GetSpeedValue(int level);
};

}  // namespace gy
