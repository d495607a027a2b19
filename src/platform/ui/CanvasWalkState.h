#pragma once

#include "platform/core/Mat4.h"
#include "platform/ui/Rect.h"

namespace gy {

// What a walk down a canvas has gathered on the way to a node.
struct CanvasWalkState {
    Mat4 localToCanvas;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // canvas units, when clipped
};

}  // namespace gy
