/*
 * Gives a box its ground rectangle: half of each scaled side, made positive for mirrored scales.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace gy {

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

ColliderFootprint BoxCollider::footprint(Vec3 scale) const {
    return {false, {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.z * scale.z) * 0.5f}, 0.0f};
}

}  // namespace gy
