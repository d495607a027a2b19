#pragma once

#include <cstdint>

namespace gy {

// What a machine of the line does to the item passing through it, in the order the line places them.
enum class ProcessingMachineType : std::int32_t { Press = 0, Wheel = 1, ScaleUp = 2, Paint = 3, Wash = 4 };

}  // namespace gy
