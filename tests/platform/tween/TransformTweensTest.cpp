/*
 * Runs the tweens that move, turn and scale a Transform and checks the path they take as well as
 * the end they reach. The fixture places a box under a parent that is shifted and scaled, so a
 * mix-up of world and local space shows in the numbers. Tests about end points advance the clock
 * and compare once, while those about the motion between read a value after every frame through
 * Sample and look at peaks, sums or extremes. Expected positions follow from linear easing at 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One object under a moved and scaled parent, so world and local values differ.
class TransformTweensTest : public test::EngineTest {
protected:
    TransformTweensTest() {
        // World x is 100 + 2 · local x, while y and z are just doubled. World (110, 2, 0) is thus
        // local (5, 1, 0).
        parent = &GameObject::Create("parent")->transform();
        parent->SetLocalPosition(Vec3(100, 0, 0));
        parent->SetLocalScale(Vec3(2, 2, 2));
        box = &GameObject::Create("box", parent)->transform();
    }
    // Samples `read` every frame for `seconds`.
    template <typename Read>
    std::vector<float> Sample(float seconds, Read read) {
        std::vector<float> samples;
        // Rounded and not cut off, so that a product just below a whole number does not lose a
        // frame.
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Read after the frame, so the value before the first frame is not in the list and the
            // last sample is the end value.
            samples.push_back(read());
        }
        return samples;
    }
    Transform* parent = nullptr;
    Transform* box = nullptr;
};

TEST_F(TransformTweensTest, MovesEndAtTheirTargets) {
    TweenMove(*box, Vec3(110, 2, 0), 1.0f);
    Advance(1.0f);
    ExpectNear(box->position(), Vec3(110, 2, 0));
    ExpectNear(box->localPosition(), Vec3(5, 1, 0));

    TweenLocalMove(*box, Vec3(0, 0, 3), 0.5f);
    TweenMoveX(*box, 120.0f, 0.5f);  // both at once: axis tweens change only their axis
    Advance(0.5f);
    // World x 120 is local (120 - 100) / 2 = 10. The local move aims x at 0, so the axis tween,
    // made after it, has to have the last word on x.
    ExpectNear(box->localPosition(), Vec3(10, 0, 3));

    TweenLocalMoveY(*box, 4.0f, 0.0f);
    TweenMoveZ(*box, 0.0f, 0.0f);
    // A tween of zero duration still needs one update to reach its end.
    Frames(1);
    ExpectNear(box->localPosition(), Vec3(10, 4, 0));
}

TEST_F(TransformTweensTest, RelativeMoveAddsToTheStart) {
    box->SetLocalPosition(Vec3(1, 1, 1));
    TweenLocalMove(*box, Vec3(0, 2, 0), 1.0f).SetRelative();
    Advance(1.0f);
    ExpectNear(box->localPosition(), Vec3(1, 3, 1));
}

TEST_F(TransformTweensTest, SpeedBasedMoveTakesDistanceOverSpeed) {
    box->SetLocalPosition(Vec3(0, 0, 0));
    // With SetSpeedBased the 5 is units per second, not seconds: 10 units take 2 seconds, and half
    // the way is done after one.
    Tween move = TweenLocalMove(*box, Vec3(0, 0, 10), 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(move.Duration(), 2.0f);
    ExpectNear(box->localPosition(), Vec3(0, 0, 5));
    Advance(1.0f);
    EXPECT_FALSE(move.IsActive());
    ExpectNear(box->localPosition(), Vec3(0, 0, 10));
}

TEST_F(TransformTweensTest, JumpPeaksAtItsPowerAsOftenAsAsked) {
    // Three jumps in 1.5 seconds take 30 frames each, so each top falls on a sampled frame, the
    // 15th of its jump.
    TweenLocalJump(*box, Vec3(6, 0, 0), 2.0f, 3, 1.5f).SetEase(Ease::Linear);
    const std::vector<float> heights = Sample(1.5f, [this] { return box->localPosition().y; });
    int peaks = 0;
    float highest = 0.0f;
    for (std::size_t i = 1; i + 1 < heights.size(); ++i) {
        // Strictly higher than the sample before but only not lower than the one after: a flat top
        // of two equal samples counts once.
        if (heights[i] > heights[i - 1] && heights[i] >= heights[i + 1]) ++peaks;
        highest = std::max(highest, heights[i]);
    }
    EXPECT_EQ(peaks, 3);
    EXPECT_NEAR(highest, 2.0f, 0.01f);
    ExpectNear(box->localPosition(), Vec3(6, 0, 0));
}

TEST_F(TransformTweensTest, PathRunsThroughEveryPointAtEvenSpeedAndLooksAhead) {
    const Vec3 path[] = {Vec3(0, 0, 4), Vec3(4, 0, 4)};
    // The way is 4 units along z and then 4 along x, 8 in 2 seconds. At 0.5 seconds the box has
    // gone 2 units, and at 1.5 seconds 6, which is 2 past the corner.
    TweenLocalPath(*box, path, 2.0f).SetLookAt(0.01f).SetEase(Ease::Linear);
    Advance(0.5f);
    ExpectNear(box->localPosition(), Vec3(0, 0, 2));
    ExpectNear(box->localRotation() * Vec3::forward(), Vec3::forward());
    Advance(1.0f);
    ExpectNear(box->localPosition(), Vec3(2, 0, 4));
    // Past the corner the path runs along x, so the box has turned to face right.
    ExpectNear(box->localRotation() * Vec3::forward(), Vec3::right());
    Advance(0.5f);
    ExpectNear(box->localPosition(), Vec3(4, 0, 4));
}

TEST_F(TransformTweensTest, PathsOfAnyLengthPassEveryPointAtEvenSpeed) {
    // A zigzag of equal steps from the start: after k of n seconds the box stands on point k. Short paths are
    // kept inside the driver and long ones apart from it; a relative one is laid out from the start.
    for (int steps : {1, 7, 8, 20}) {
        for (bool relative : {false, true}) {
            SCOPED_TRACE(testing::Message() << steps << " steps, relative " << relative);
            const Vec3 start = relative ? Vec3(5, 0, 5) : Vec3::zero();
            box->SetLocalPosition(start);
            std::vector<Vec3> path;
            // x swings between 1 and 0 while z grows by 1, so every step, the first from the start
            // included, has length √2. At even speed each then takes the same time.
            for (int i = 1; i <= steps; ++i) path.push_back(Vec3(static_cast<float>(i % 2), 0, static_cast<float>(i)));
            // As many seconds as steps, so each Advance(1.0f) below ends on a point. The tween is
            // over when the inner loop ends, leaving the box free for the next case.
            TweenLocalPath(*box, path, static_cast<float>(steps)).SetRelative(relative).SetEase(Ease::Linear);
            for (const Vec3& point : path) {
                Advance(1.0f);
                ExpectNear(box->localPosition(), (relative ? start : Vec3::zero()) + point);
            }
        }
    }
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWayAndBeyond360Spins) {
    TweenLocalRotate(*box, Vec3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    // Turning to 270 degrees the short way means going to -90, so halfway is -45 and not 135.
    ExpectNear(box->localRotation() * Vec3::forward(), Quat::Euler(0, -45, 0) * Vec3::forward());
    Advance(0.5f);
    ExpectNear(box->localRotation() * Vec3::forward(), Vec3::left());

    box->SetLocalRotation(Quat::identity());
    Vec3 last = Vec3::forward();
    TweenLocalRotate(*box, Vec3(0, 720, 0), 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    float turned = 0.0f;
    for (float step : Sample(1.0f, [&] {
             const Vec3 now = box->localRotation() * Vec3::forward();
             // Summing the angle from frame to frame shows the full turns that a single comparison
             // cannot. Each frame turns 720 / 60 = 12 degrees, far below the 180 at which a signed
             // angle would flip.
             const float angle = Vec3::SignedAngle(last, now, Vec3::up());
             last = now;
             return angle;
         })) {
        turned += step;
    }
    EXPECT_NEAR(turned, 720.0f, 1.0f);
    // The end looks the same as the start, so only the sum above tells two turns from none.
    ExpectNear(box->localRotation() * Vec3::forward(), Vec3::forward());
}

TEST_F(TransformTweensTest, LookAtAndScale) {
    TweenLookAt(*box, box->position() + Vec3(0, 0, -5), 0.5f);
    TweenScale(*box, Vec3(1, 2, 3), 0.5f);
    Advance(0.5f);
    ExpectNear(box->forward(), Vec3::back());
    ExpectNear(box->localScale(), Vec3(1, 2, 3));
}

TEST_F(TransformTweensTest, PunchesAndShakesMoveAwayAndEndAtTheStart) {
    box->SetLocalPosition(Vec3(1, 2, 3));
    box->SetLocalRotation(Quat::Euler(0, 30, 0));
    box->SetLocalScale(Vec3(1, 1, 1));
    const Vec3 position = box->localPosition();
    const Quat rotation = box->localRotation();

    using Start = Tween (*)(Transform&);
    // The lambdas capture nothing, so they convert to plain function pointers and fit one array.
    // Each starts one tween of half a second on the box it is given.
    const Start starts[] = {
        [](Transform& t) { return TweenPunchPosition(t, Vec3(0, 1, 0), 0.5f); },
        [](Transform& t) { return TweenPunchRotation(t, Vec3(0, 0, 30), 0.5f, 6, 0.5f); },
        [](Transform& t) { return TweenPunchScale(t, Vec3(0.5f, 0.5f, 0.5f), 0.5f); },
        [](Transform& t) { return TweenShakePosition(t, 0.5f, Vec3(1, 1, 1)); },
        [](Transform& t) { return TweenShakeRotation(t, 0.5f, Vec3(0, 90, 0), 20, 45.0f, false); },
        [](Transform& t) { return TweenShakeScale(t, 0.5f, Vec3(0.3f, 0.3f, 0.3f)); },
    };
    for (std::size_t i = 0; i < std::size(starts); ++i) {
        starts[i](*box);
        float furthest = 0.0f;
        // 30 frames are the full 0.5 seconds, so each tween has ended before the next one starts
        // from the same pose.
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            // Takes the largest of two distances and an angle in degrees. Mixing the units is
            // enough here, as the check only asks whether anything moved clearly away.
            furthest = std::max({furthest, Vec3::Distance(box->localPosition(), position),
                                 Quat::Angle(box->localRotation(), rotation),
                                 Vec3::Distance(box->localScale(), Vec3::one())});
        }
        EXPECT_GT(furthest, 0.1f) << i;
        ExpectNear(box->localPosition(), position);
        EXPECT_LT(Quat::Angle(box->localRotation(), rotation), 0.1f) << i;
        ExpectNear(box->localScale(), Vec3::one());
    }
}

TEST_F(TransformTweensTest, PunchFirstSwingReachesThePunch) {
    TweenPunchPosition(*box, Vec3(0, 1, 0), 1.0f, 4, 1.0f);
    float highest = 0.0f;
    float lowest = 0.0f;
    // The box starts at local y 0, so the extremes are measured from the start of the punch.
    for (float y : Sample(1.0f, [this] { return box->localPosition().y; })) {
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
    }
    EXPECT_NEAR(highest, 1.0f, 0.01f);
    EXPECT_LT(lowest, -0.5f);  // swings back past the start
}

}  // namespace
}  // namespace gy
