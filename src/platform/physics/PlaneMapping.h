#pragma once

// Between the game's 3-D space and Box2D's plane: X stays X, Z becomes Box2D's y, Y (height) is dropped.
// Private to the physics folder; nothing outside it sees Box2D.

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Transform.h"

namespace gy::plane {

inline b2Vec2 ToPlane(Vec3 v) { return {v.x, v.z}; }
inline Vec3 FromPlane(b2Vec2 v, float height = 0.0f) { return {v.x, height, v.y}; }

// A yaw of θ turns forward (0, 0, 1) towards +X, which is clockwise in the plane: Box2D's angle is −θ.
inline float ToPlaneAngle(const Quat& rotation) {
    const Vec3 forward = rotation * Vec3::forward();
    return -std::atan2(forward.x, forward.z);
}

inline b2Transform Pose(const Transform& transform) {
    return {ToPlane(transform.position()), b2Rot(ToPlaneAngle(transform.rotation()))};
}

}  // namespace gy::plane
