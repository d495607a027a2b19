/*
 * Three floats used for positions, directions and scales alike, passed by value. The short
 * arithmetic is inline here, while the angle and slerp functions are defined in Vec3.cpp.
 * Functions that divide by a length first handle the vector that has almost none, so zero input
 * gives a defined result.
 */
#pragma once

#include <cmath>

#include "platform/core/Mathf.h"

namespace gy {

// Y is up, Z is forward, X is right (left-handed), as in the engines the game's content was laid out for.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Compares the components exactly, so this suits values that were assigned or snapped, not
    // ones reached by separate sums.
    constexpr bool operator==(const Vec3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Cheaper than magnitude() when only comparing lengths; the limit must then be squared too.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Gives zero for a length of 1e-5 or less, so callers that need a real direction must check
    // for that.
    Vec3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Cross(right, up) is forward and Cross(up, right) is back. Parallel vectors
    // give zero.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // At t = 1 the sum a + (b - a) can miss b by a rounding error, so do not test for arrival with
    // ==.
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float m = d.magnitude();
        // Within reach the target is returned as it is, so repeated calls end exactly on it and
        // stay there.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    // Keeps the direction and only cuts the length; vectors within the limit come back unchanged.
    static Vec3 ClampMagnitude(Vec3 v, float maxLength) {
        float m = v.magnitude();
        return m > maxLength ? v / m * maxLength : v;
    }
    // onNormal may have any length, since dividing by its square cancels it: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 = 1.5 times the normal, so (3, 0, 0).
    static Vec3 Project(Vec3 v, Vec3 onNormal) {
        float sqr = Dot(onNormal, onNormal);
        return sqr < 1e-12f ? zero() : onNormal * (Dot(v, onNormal) / sqr);
    }
    // Takes away the part along the normal: (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0). An
    // almost zero normal leaves v unchanged.
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }
    // Works on each component by itself, so the result may equal neither input: (1, 5, 0) and (2,
    // 3, 0) give (1, 3, 0).
    static Vec3 Min(Vec3 a, Vec3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vec3 Max(Vec3 a, Vec3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }

    // Unsigned angle in degrees, 0 … 180; 0 when either vector is (almost) zero.
    static float Angle(Vec3 from, Vec3 to);
    // Angle in degrees from `from` to `to`, negative when the turn is clockwise seen along `axis`.
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
    // The direction turns by the fraction t of the angle between a and b while the length moves linearly.
    static Vec3 Slerp(Vec3 a, Vec3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0 … 1 carries the turn and the length on past the ends. If either vector is
    // almost zero there is no angle to turn through, and the blend is linear.
    static Vec3 SlerpUnclamped(Vec3 a, Vec3 b, float t);
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace gy
