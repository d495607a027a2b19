#pragma once

#include <cmath>

#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace gy::interpolate {

// The arithmetic value tweens need for each animatable type: unclamped interpolation (eases overshoot),
// and the sum and difference that relative tweens and incremental loops build on.
inline float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
inline int Lerp(int a, int b, float t) {
    return Mathf::RoundToInt(Mathf::LerpUnclamped(static_cast<float>(a), static_cast<float>(b), t));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::LerpUnclamped(a, b, t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::LerpUnclamped(a, b, t); }
inline Color Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
// The shortest way round: rotations that must spin further tween their Euler angles instead.
inline Quat Lerp(const Quat& a, const Quat& b, float t) { return Quat::SlerpUnclamped(a, b, t); }

// How far apart two values are: the length of a vector, degrees between rotations.
inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(int a, int b) { return std::fabs(static_cast<float>(b - a)); }
inline float Distance(Vec2 a, Vec2 b) { return Vec2::Distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return Vec3::Distance(a, b); }
inline float Distance(const Color& a, const Color& b) {
    const Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}
inline float Distance(const Quat& a, const Quat& b) { return Quat::Angle(a, b); }

template <typename T>
T Add(const T& a, const T& b) {
    return a + b;
}
inline Quat Add(const Quat& a, const Quat& b) { return a * b; }

template <typename T>
T Difference(const T& from, const T& to) {
    return to - from;
}
inline Quat Difference(const Quat& from, const Quat& to) { return Quat::Inverse(from) * to; }

template <typename T>
T Repeat(const T& change, int times) {
    return change * static_cast<float>(times);
}
inline int Repeat(int change, int times) { return change * times; }
inline Quat Repeat(const Quat& change, int times) {
    Quat result = Quat::identity();
    for (int i = 0; i < times; ++i) result = result * change;
    return result;
}

}  // namespace gy::interpolate
