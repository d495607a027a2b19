#pragma once

#include <array>

#include "platform/core/Color.h"

namespace gy {

// A flag as the board draws it: three stripes of colour, across or upright.
struct FlagSprite {
    std::array<Color, 3> stripes{};
    bool vertical = false;
    bool operator==(const FlagSprite&) const = default;
};

}  // namespace gy
