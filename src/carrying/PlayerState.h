#pragma once

namespace gy {

enum class PlayerState { Idle = 0, Runner = 1 };

}  // namespace gy
