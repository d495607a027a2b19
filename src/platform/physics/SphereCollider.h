#pragma once

#include "platform/physics/Collider.h"

namespace gy {

// A sphere; its footprint is the circle of its radius, scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderFootprint footprint(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace gy
