#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gy {

class Transform;

// Which local property a punch or shake moves away from its start and back.
enum class TransformChannel { Position, Rotation, Scale };

// A transform's local pose captured once, with an offset applied on top of it: added to the position or
// scale, or turned into Euler degrees for the rotation.
class TransformOffset {
public:
    TransformOffset(Transform& transform, TransformChannel channel) : transform_(&transform), channel_(channel) {}
    void Capture();
    void Apply(Vec3 offset) const;

private:
    Transform* transform_;
    TransformChannel channel_;
    Vec3 startVector_;
    Quat startRotation_;
};

}  // namespace gy
