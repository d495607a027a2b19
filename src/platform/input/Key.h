#pragma once

namespace gy {

// The keys the desktop build reads: movement (WASD and arrows) and a few controls.
enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Escape, Return, Tab, LeftShift, Count };

}  // namespace gy
