#pragma once

#include "platform/scene/Component.h"

namespace gy {

// Clips what its subtree draws, and where it can be hit by pointers, to its object's rectangle
// (the viewport of a scroll view).
class RectMask : public Component {};

}  // namespace gy
