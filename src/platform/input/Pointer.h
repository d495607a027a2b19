#pragma once

#include "platform/core/Vec2.h"

namespace gy {

enum class PointerPhase { Began, Moved, Stationary, Ended };

// One finger or the held mouse button, in screen pixels with the origin at the bottom-left and y up.
// An ended pointer stays in the list for the frame it ended in, then goes.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement during this frame
    Vec2 pressPosition;
    PointerPhase phase = PointerPhase::Began;
};

}  // namespace gy
