#pragma once

#include "platform/core/Vec2.h"

namespace gy {

// What a collider covers of the ground plane around its centre, already scaled: a rectangle (half extents
// along the collider's own X and Z) or, when round, a circle.
struct ColliderFootprint {
    bool round = false;
    Vec2 halfExtents;
    float radius = 0.0f;

    constexpr bool operator==(const ColliderFootprint&) const = default;
};

}  // namespace gy
