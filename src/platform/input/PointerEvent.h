#pragma once

#include "platform/core/Vec2.h"

namespace gy {

// One injected pointer change, kept in arrival order so that a tap shorter than a frame is not lost.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int id = 0;
    Vec2 position;
};

}  // namespace gy
