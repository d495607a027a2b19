#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gy {

// Column-major 4 × 4 matrix (m[column][row]), ready for upload to GL.
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    static Mat4 TRS(Vec3 position, const Quat& rotation, Vec3 scale);
    static Mat4 Translate(Vec3 t);
    static Mat4 Scale(Vec3 s);
    static Mat4 Rotate(const Quat& q);
    // Perspective projection looking down +Z of view space (left-handed), depth mapped to −1 … 1.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;  // with perspective divide
    Vec3 MultiplyPoint3x4(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Inverse() const;
    const float* data() const { return &m[0][0]; }
};

}  // namespace gy
