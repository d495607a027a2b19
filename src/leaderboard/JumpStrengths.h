#pragma once

namespace gy {

// How far one showing of the board climbs, against the configured jump.
enum class JumpStrengths { Low = 0, Default = 1, High = 2 };

}  // namespace gy
