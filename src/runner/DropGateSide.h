#pragma once

#include <cstdint>

namespace gy {

// Which band of the level's car drop zone a drop gate feeds.
enum class DropGateSide : std::int32_t { LEFT = 0, RIGHT = 1 };

}  // namespace gy
