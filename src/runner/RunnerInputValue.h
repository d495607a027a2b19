#pragma once

#include "platform/core/Vec2.h"

namespace gy {

// The finger drag the runner steers by, as the input handler saw it this frame.
class RunnerInputValue {
public:
    static inline Vec2 DragDelta{};
    static inline bool HaveInput = false;

    static void Reset() { DragDelta = Vec2{}; }
};

}  // namespace gy
