#include "frame/UsefulFunctions.h"

#include <fmt/format.h>

#include <cmath>

namespace gy {

std::string UsefulFunctions::FormatMoney(double money) {
    if (money < 1e3) return fmt::format("{:.15g}", money);
    if (money < 1e6) return fmt::format("{:.15g}K", money / 1e3);
    if (money < 1e9) return fmt::format("{:.15g}M", money / 1e6);
    return fmt::format("{:.15g}B", money / 1e9);
}

std::string UsefulFunctions::GetPercentString(float f, bool includeSign) {
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const long percent = std::lrint(f * 100.0f);
    return includeSign ? fmt::format("{}%", percent) : fmt::format("{}", percent);
}

}  // namespace gy
