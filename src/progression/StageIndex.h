#pragma once

#include <algorithm>
#include <cstddef>

#include "progression/ConveyorStage.h"
#include "progression/FactoryStage.h"

namespace gy {

// The table index of a stage of a line, parking area, showroom or worker factory. Saved stages are already
// clamped as they are read; this keeps a stage made up in code (a cast from an int) from reaching past a
// four-entry table.
inline std::size_t StageIndex(ConveyorStage stage) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(stage), 0, 3));
}
inline std::size_t StageIndex(FactoryStage stage) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(stage), 0, 3));
}

}  // namespace gy
