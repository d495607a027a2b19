/*
 * Pins down the numeric conventions of the scalar, vector and quaternion helpers: which of them
 * clamp, which way angles are signed, and what degenerate input gives. Angles are in degrees.
 * Vectors are compared component by component through ExpectNear, whose tolerance is widened where
 * Euler angles are recovered from a quaternion.
 */
#include <gtest/gtest.h>

#include "platform/core/Mathf.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gy {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Mathf, ScalarHelpers) {
    struct Case {
        float got, want;
    };
    // DeltaAngle goes the short way round, so 350 to 10 crosses zero for +20 instead of -340.
    // Repeat wraps a negative value upwards, -1 + 3 = 2, and PingPong folds back past its length,
    // 3 - (4 - 3) = 2. InverseLerp over an empty range gives 0, not a division by zero.
    const Case cases[] = {
        {Mathf::Lerp(0, 10, 1.5f), 10},           {Mathf::Lerp(0, 10, -1), 0},
        {Mathf::LerpUnclamped(0, 10, 1.5f), 15},  {Mathf::Clamp01(2), 1},
        {Mathf::Clamp01(-2), 0},                  {Mathf::InverseLerp(2, 4, 3), 0.5f},
        {Mathf::InverseLerp(2, 2, 3), 0},         {Mathf::MoveTowards(0, 10, 3), 3},
        {Mathf::MoveTowards(9, 10, 3), 10},       {Mathf::MoveTowards(0, -10, 3), -3},
        {Mathf::DeltaAngle(350, 10), 20},         {Mathf::DeltaAngle(10, 350), -20},
        {Mathf::Repeat(-1, 3), 2},                {Mathf::PingPong(4, 3), 2},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.want);
}

TEST(Vec3, SlerpTurnsDirectionAndLerpsLength) {
    // A quarter of the way from +X (length 1) to +Z (length 3): 22.5° turned, length 1.5.
    Vec3 v = Vec3::Slerp({1, 0, 0}, {0, 0, 3}, 0.25f);
    EXPECT_NEAR(v.magnitude(), 1.5f, 1e-4f);
    EXPECT_NEAR(Vec3::Angle(v, {1, 0, 0}), 22.5f, 1e-3f);
    ExpectNear(Vec3::Slerp({1, 0, 0}, {0, 0, 3}, 2.0f), {0, 0, 3});  // clamped
    // Opposite vectors still turn (about up) instead of collapsing through zero.
    EXPECT_NEAR(Vec3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f).magnitude(), 1.0f, 1e-4f);
}

TEST(Vec3, AnglesAndMoves) {
    // Positive is clockwise seen from above: forward (+Z) to right (+X) about up is +90.
    EXPECT_NEAR(Vec3::SignedAngle({0, 0, 1}, {1, 0, 0}, Vec3::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vec3::SignedAngle({0, 0, 1}, {-1, 0, 0}, Vec3::up()), -90.0f, 1e-3f);
    // A zero vector has no direction; the angle must come out as 0, not NaN.
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::zero(), {1, 0, 0}), 0.0f);
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0});
    // A step of 4 is longer than the distance of 1, so the move lands on the target without
    // overshooting.
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {1, 0, 0}, 4), {1, 0, 0});
    ExpectNear(Vec3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3});
}

TEST(Quat, EulerRoundTripsAndRotatesLikeALeftHandedYUpWorld) {
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward(), Vec3::down());
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::right(), Vec3::up());
    // Many triples can name one rotation. These are in the form eulerAngles returns, 300 and not
    // -60 for example, so they can be compared directly.
    const Vec3 angles[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 300}, {0, 0, 0}};
    for (Vec3 e : angles) ExpectNear(Quat::Euler(e).eulerAngles(), e, 1e-2f);
}

TEST(Quat, LookRotationSlerpAndAngle) {
    Quat look = Quat::LookRotation({1, 0, 1});
    ExpectNear(look * Vec3::forward(), Vec3(1, 0, 1).normalized());
    ExpectNear(look * Vec3::up(), Vec3::up());
    Quat half = Quat::Slerp(Quat::identity(), Quat::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quat::Angle(Quat::identity(), half), 45.0f, 1e-2f);
    EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(Quat::identity(), Quat::Euler(0, 90, 0), 30), Quat::identity()),
                30.0f, 1e-2f);
    ExpectNear(Quat::LookRotation(Vec3::up()) * Vec3::forward(), Vec3::up());  // parallel to up: no NaN
}

}  // namespace
}  // namespace gy
