/*
 * A pair of floats with arithmetic, length and interpolation, passed by value. Operators return a
 * new vector, except the compound assignments, which change the one on their left.
 */
#pragma once

#include <cmath>

#include "platform/core/Mathf.h"

namespace gy {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 one() { return {1.0f, 1.0f}; }
    static constexpr Vec2 up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 right() { return {1.0f, 0.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison without tolerance, so two results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // The result has length 1 or is exactly zero; vectors no longer than 1e-5 give zero instead of
    // a division by almost nothing.
    Vec2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0 … 1 runs past the ends: from 2 to 4 with t = 1.5 gives 5.
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        Vec2 d = target - current;
        float m = d.magnitude();
        // Returning the target itself makes arrival exact, with no overshoot or rounding left
        // over. The zero test matters for a negative maxDelta, where d / m would otherwise be 0 /
        // 0.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    // Shortens but never lengthens: (3, 4) has length 5, so a limit of 2 gives (1.2, 1.6). The
    // limit is expected to be zero or more.
    static Vec2 ClampMagnitude(Vec2 v, float maxLength) {
        float m = v.magnitude();
        return m > maxLength ? v / m * maxLength : v;
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace gy
