/*
 * Lists the obstacle kinds, each with an explicit 32-bit value.
 */
#pragma once

#include <cstdint>

namespace gy {

enum class ObstacleType : std::int32_t {
    CHAIN_SAW = 0,
    SHREDDER = 1,
    SHREDDER2 = 2,
    TRAP = 3,
    TRAP2 = 4,
    PRESSER = 5,
};

}  // namespace gy
