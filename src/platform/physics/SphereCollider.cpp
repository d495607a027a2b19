/*
 * Holds a sphere's radius and turns it into a scaled ground circle.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace gy {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderFootprint SphereCollider::footprint(Vec3 scale) const {
    // Absolute values let mirrored axes count: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return {true, {}, radius_ * largest};
}

}  // namespace gy
