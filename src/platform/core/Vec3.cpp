/*
 * Holds the Vec3 functions that need arccosines or a rotation, so that Vec3.h need not include
 * Quat.h, which itself includes Vec3.h. SlerpUnclamped splits each vector into direction and
 * length, turns the one and blends the other.
 */
#include "platform/core/Vec3.h"

#include "platform/core/Quat.h"

namespace gy {

float Vec3::Angle(Vec3 from, Vec3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vec3::SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vec3 Vec3::SlerpUnclamped(Vec3 a, Vec3 b, float t) {
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    Vec3 dirA = a / lengthA;
    Vec3 dirB = b / lengthB;
    float length = lengthA + (lengthB - lengthA) * t;
    float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    // Nearly parallel directions have a cross product too short to give a steady axis, and a
    // straight blend is as good there.
    if (cosine > 0.9999f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    Vec3 axis;
    if (cosine < -0.9999f) {
        // Opposite directions: any perpendicular axis is as good as another; prefer turning about "up".
        axis = Cross(dirA, Vec3::up());
        // Needed when dirA itself points along up or down.
        if (axis.sqrMagnitude() < 1e-6f) axis = Cross(dirA, Vec3::right());
        axis = axis.normalized();
    } else {
        axis = Cross(dirA, dirB).normalized();
    }
    float angle = std::acos(cosine) * Mathf::Rad2Deg * t;
    // Lengths 2 and 4 at right angles with t = 0.5 give a turn of 45 degrees and length 3.
    return (Quat::AngleAxis(angle, axis) * dirA) * length;
}

}  // namespace gy
