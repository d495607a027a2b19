#pragma once

#include <array>
#include <limits>

namespace gy {

// The price at the last stage of every price row: nothing there can be bought, and prompts show "MAX".
inline constexpr int kMaxedPrice = std::numeric_limits<int>::max();

// The prices of one area upgrade: entry s is the price of going from stage s to stage s + 1.
using PriceRow = std::array<int, 4>;

}  // namespace gy
