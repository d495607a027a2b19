#pragma once

#include "platform/core/Vec3.h"

namespace gy {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace gy
