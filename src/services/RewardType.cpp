/*
 * Turns a reward type into the text used in logs and analytics, by taking its integer as an index
 * into a table of names.
 */
#include "services/RewardType.h"

#include <array>
#include <string_view>

namespace gy {

std::string RewardTypeName(RewardType type) {
    // The order must follow the enumeration's values: 5 has to find "RewardPlayerSpeed". A new
    // value needs its name at the same place and a larger array size.
    static constexpr std::array<std::string_view, 11> kNames{"None",
                                                             "RewardConveyorSpeed",
                                                             "RewardConveyorIncome",
                                                             "RewardNpcSpeed",
                                                             "RewardNpcCount",
                                                             "RewardPlayerSpeed",
                                                             "RewardPlayerCapacity",
                                                             "RewardSaleManSpeed",
                                                             "RewardParkingAreaCapacity",
                                                             "RewardSaleNpcSpeed",
                                                             "RewardSaleNpcCount"};
    const int value = static_cast<int>(type);
    // Checked while still signed, since −1 cast to std::size_t would be a huge index; 11 gives
    // "11".
    if (value < 0 || value >= static_cast<int>(kNames.size())) return std::to_string(value);
    return std::string(kNames[static_cast<std::size_t>(value)]);
}

}  // namespace gy
