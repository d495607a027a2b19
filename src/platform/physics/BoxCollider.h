#pragma once

#include "platform/physics/Collider.h"

namespace gy {

// A box; its X and Z size make the footprint (turned with the object's yaw).
class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size);

    ColliderFootprint footprint(Vec3 scale) const override;

private:
    Vec3 size_ = Vec3::one();
};

}  // namespace gy
