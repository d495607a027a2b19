#pragma once

#include <algorithm>
#include <cstddef>

#include "progression/ConveyorStage.h"

namespace gy {

// The table index of a line's stage. A saved stage is stored unchecked, so a damaged save could hold any
// number: it reads as the nearest real stage instead of past the end of the four-entry tables.
inline std::size_t StageIndex(ConveyorStage stage) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(stage), 0, 3));
}

}  // namespace gy
