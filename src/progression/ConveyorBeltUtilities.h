#pragma once

#include <array>
#include <string_view>

#include "progression/ConveyorStage.h"
#include "progression/PriceRow.h"

namespace gy {

// The saved speed and income stages of production lines, and their rows by area level.
// Rows are returned as the table rows themselves (remote configuration overwrites them in place).
class ConveyorBeltUtilities {
public:
    static ConveyorStage GetConveyorSpeedStage(std::string_view id);
    static void SetConveyorSpeedStage(std::string_view id, ConveyorStage value);
    static ConveyorStage GetConveyorIncomeStage(std::string_view id);
    static void SetConveyorIncomeStage(std::string_view id, ConveyorStage value);

    static PriceRow& GetSpeedValue(int level);
    static PriceRow& GetIncomeValue(int level);
    // Money piles per sold car, by income stage.
    static std::array<int, 4>& GetSpawnAmountValue(int level);
};

}  // namespace gy
