#pragma once

#include <string_view>

namespace gy {

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// The kind's name as the haptics back-end knows it ("SoftImpact").
std::string_view HapticTypeName(HapticType type);

}  // namespace gy
