#pragma once

#include "platform/core/Vec2.h"

namespace gy {

// What a pointer handler is told. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    // Handlers may be called by game code with no real pointer behind the call (to release a joystick).
    static constexpr int kSynthetic = -1;

    int pointerId = kSynthetic;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the previous event of this pointer
};

}  // namespace gy
