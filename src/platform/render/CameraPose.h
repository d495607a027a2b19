#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gy {

// Where a camera is and how it sees: what virtual cameras produce and blends mix.
struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;

    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t) {
        return {Vec3::LerpUnclamped(a.position, b.position, t), Quat::Slerp(a.rotation, b.rotation, t),
                a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
    }
};

}  // namespace gy
