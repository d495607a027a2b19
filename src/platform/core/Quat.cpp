/*
 * Builds rotations from angles, axes and directions, reads them back as Euler angles, and blends
 * between them. Angles are degrees at the interface and half-angle radians inside. A quaternion
 * and its negative mean the same rotation, so the blends and Angle have to allow for the sign.
 */
#include "platform/core/Quat.h"

#include <cmath>

namespace gy {

Quat Quat::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    // Too short to hold a usable rotation, so the identity stands in and the division by almost
    // zero is avoided.
    if (m < 1e-8f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quat Quat::Euler(float ex, float ey, float ez) {
    float hx = ex * Mathf::Deg2Rad * 0.5f;
    float hy = ey * Mathf::Deg2Rad * 0.5f;
    float hz = ez * Mathf::Deg2Rad * 0.5f;
    Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    // Turns about z first, then x, then y. eulerAngles takes the angles apart in this same order,
    // so the two have to change together.
    return qy * qx * qz;
}

// Works out the rotation matrix entries it needs. For this order m12 is −sin x, m02 / m22 is tan y
// and m10 / m11 is tan z.
Vec3 Quat::eulerAngles() const {
    Quat q = normalized();
    float m01 = 2 * (q.x * q.y - q.w * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    (void)m01;
    // Rounding can push the value just past 1, where asin would return NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With x near ±90° the y and z turns share one axis and cannot be told apart, so z is set
        // to 0 and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    auto wrap = [](float radians) { return Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f); };
    Vec3 e{wrap(ax), wrap(ay), wrap(az)};
    // Repeat() may return exactly 360 for tiny negative angles; 0 reads better.
    if (e.x >= 360.0f) e.x = 0.0f;
    if (e.y >= 360.0f) e.y = 0.0f;
    if (e.z >= 360.0f) e.z = 0.0f;
    return e;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    // Without an axis there is nothing to turn about, so the result is no rotation.
    if (n.sqrMagnitude() == 0.0f) return identity();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Turns three perpendicular unit axes, the columns of a rotation matrix, into a quaternion.
static Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by s, four times the component it solves first, so the cases pick one
    // that is not near zero. A half turn about x has w = 0 and trace −1; the second branch then
    // gets s = 4 and x = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vec3 r = Vec3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // Looking straight along `up`: any roll will do, so turn from the current forward.
        return FromToRotation(Vec3::forward(), f);
    }
    r = r.normalized();
    // The given up need not be at right angles to forward, so the true up is rebuilt from the
    // other two axes.
    Vec3 u = Vec3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized();
    Vec3 b = to.normalized();
    float d = Vec3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // Opposite directions have no cross product to serve as axis, so this makes a half turn about
    // a perpendicular one, switching to up when the start lies along right.
    if (d < -0.999999f) {
        Vec3 axis = Vec3::Cross(Vec3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::Cross(Vec3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::Cross(a, b);
    // Adding 1 to the cosine halves the angle once normalised. From x to y this gives (0, 0, 1,
    // 1), which becomes z = w ≈ 0.707, a quarter turn.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

// t is not limited, so values outside 0 … 1 carry the turn on past either end.
Quat Quat::SlerpUnclamped(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {  // take the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa, wb;
    // Nearly equal rotations make sin(theta) almost zero, so plain linear weights replace the
    // division.
    if (cosine > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(Mathf::Clamp(cosine, -1.0f, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

// Blends in a straight line and normalises, which is cheaper than the slerp but does not turn at
// an even speed.
Quat Quat::Lerp(const Quat& a, const Quat& bIn, float t) {
    t = Mathf::Clamp01(t);
    Quat b = Dot(a, bIn) < 0.0f ? Quat{-bIn.x, -bIn.y, -bIn.z, -bIn.w} : bIn;
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

float Quat::Angle(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling below; its absolute
    // value makes q and −q count as equal.
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    if (d > 0.999999f) return 0.0f;
    return std::acos(Mathf::Clamp(d, 0.0f, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quat Quat::RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero. Angle reports differences under about 0.16° as 0, so the last bit
    // snaps to the target.
    if (angle == 0.0f) return to;
    // The share of the turn to make: 30 of 90 degrees gives t = 1/3, and the cap at 1 stops it
    // from overshooting.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

}  // namespace gy
