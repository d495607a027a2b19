/*
 * Maps haptic kinds to names by enum value, so kNames must keep the order of HapticType.
 */
#include "frame/HapticType.h"

#include <array>

namespace gy {

std::string_view HapticTypeName(HapticType type) {
    static constexpr std::array<std::string_view, 10> kNames{
        "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact",
        "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
    const auto index = static_cast<std::size_t>(type);
    // Values outside the table, negative ones included, read as "None".
    return index < kNames.size() ? kNames[index] : "None";
}

}  // namespace gy
