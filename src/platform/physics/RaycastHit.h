#pragma once

#include "platform/core/Vec3.h"

namespace gy {

class Collider;

// The nearest thing a ray met. The point is at the ray's height; the normal lies in the ground plane.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

}  // namespace gy
