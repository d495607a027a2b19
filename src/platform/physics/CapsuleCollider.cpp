/*
 * Gives a capsule its ground circle, round even under uneven scale: radius 0.5 at X 2, Z -3 gives
 * 1.5.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace gy {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderFootprint CapsuleCollider::footprint(Vec3 scale) const {
    return {true, {}, radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z))};
}

}  // namespace gy
