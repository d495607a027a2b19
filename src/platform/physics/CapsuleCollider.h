#pragma once

#include "platform/physics/Collider.h"

namespace gy {

// An upright capsule; seen from above it is the circle of its radius (scaled by the larger of the object's
// X and Z scale). The height is the scene's layout value; the flat world has no use for it.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height = 2.0f;

    ColliderFootprint footprint(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace gy
