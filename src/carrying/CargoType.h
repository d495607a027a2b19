#pragma once

#include <cstdint>

#include "platform/core/Color.h"

namespace gy {

// The colour of a box and of the car it becomes; also the index of its model in Cargo and, in the runner,
// the car's level.
enum class CargoType : std::int32_t { BLUE = 0, GREEN = 1, ORANGE = 2, YELLOW = 3, RED = 4 };

inline constexpr int kCargoTypeCount = 5;

// How a colour is shown on zones and models. Unknown values read as green, like GREEN itself.
Color GetColor(CargoType type);

}  // namespace gy
