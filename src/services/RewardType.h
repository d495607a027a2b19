#pragma once

#include <string>

namespace gy {

// What a rewarded video pays for, one value per upgrade slot; None is no purpose.
enum class RewardType : int {
    None = 0,
    RewardConveyorSpeed = 1,
    RewardConveyorIncome = 2,
    RewardNpcSpeed = 3,
    RewardNpcCount = 4,
    RewardPlayerSpeed = 5,
    RewardPlayerCapacity = 6,
    RewardSaleManSpeed = 7,
    RewardParkingAreaCapacity = 8,
    RewardSaleNpcSpeed = 9,
    RewardSaleNpcCount = 10,
};

// The value's name ("RewardPlayerSpeed"); a value outside the enumeration is written in decimal.
std::string RewardTypeName(RewardType type);

}  // namespace gy
