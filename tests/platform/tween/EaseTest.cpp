/*
 * Checks the easing functions behind EvaluateEase and the keyed EaseCurve against values worked
 * out by hand. A parameterized suite runs the same end-point checks on a whole range of Ease
 * values, and a table then pins single points of chosen formulas. Back and elastic eases are
 * tested apart, since they have to leave the range 0 to 1. The curve tests build small key lists
 * and evaluate them on, between and outside the keys.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"

namespace gy {
namespace {

// The parameter is an Ease cast to int, because ::testing::Range counts through plain numbers.
class EveryEase : public ::testing::TestWithParam<int> {};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOneExactly) {
    const auto ease = static_cast<Ease>(GetParam());
    EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
    // Close to the ends the curve must already be close to them: catches a wrong formula that only the
    // clamping at 0 and 1 hides.
    EXPECT_NEAR(EvaluateEase(ease, 1e-4f), 0.0f, 0.02f);
    EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-4f), 1.0f, 0.02f);
}

// Range leaves out its end value, hence the + 1 that brings InOutBounce in. An ease whose number
// lies outside Linear to InOutBounce is not tested here.
INSTANTIATE_TEST_SUITE_P(Penner, EveryEase,
                         ::testing::Range(static_cast<int>(Ease::Linear), static_cast<int>(Ease::InOutBounce) + 1));

struct Sample {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownMidpointsAndOvershoots) {
    // Worked values: InQuint at 0.5 is 0.5^5 = 0.03125, and OutCubic is 1 - 0.5^3 = 0.875.
    const Sample samples[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.5f, 0.5f},     {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InQuint, 0.5f, 0.03125f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f},   {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Sample& s : samples) {
        EXPECT_NEAR(EvaluateEase(s.ease, s.t), s.expected, 1e-5f) << static_cast<int>(s.ease);
    }
}

TEST(Ease, BackAndElasticLeaveTheRange) {
    float lowest = 0.0f;
    float highest = 1.0f;
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        highest = std::max(highest, EvaluateEase(Ease::OutBack, t));
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, t));
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
    // A larger overshoot pulls further back.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 4.0f), EvaluateEase(Ease::InBack, 0.3f));
}

TEST(EaseCurve, LinearKeysAreJoinedByStraightLinesAndHeldOutside) {
    const EaseCurve curve = EaseCurve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    // Halfway between the keys (0.5, 1) and (1, 0.5) lies 0.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.5f);
}

TEST(EaseCurve, FlatTangentsGiveASmoothStep) {
    const EaseCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // With zero slopes at both keys the cubic is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 =
    // 0.15625, where a straight line would give 0.25.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
}

}  // namespace
}  // namespace gy
