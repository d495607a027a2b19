/*
 * Checks when Timer calls its action and when a timer leaves the list, by stepping the engine's
 * frames and recording Time::time() at each call. Record supplies an action that appends to calls,
 * and RunUntil steps the clock while noting the last moment the timer "t" was active. Tests that
 * rely on lastActive must therefore use that id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/Timer.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TimerTest : public test::EngineTest {
protected:
    // Steps frame by frame to `until`, noting when the timer was still active.
    void RunUntil(float until) {
        // The half-frame allowance keeps a rounding error just below `until` from costing one more
        // frame. The loop ends only if Time::time() advances, so it must not be used while that
        // clock stands still.
        while (Time::time() < until - kFrame / 2) {
            Frames(1);
            if (Timer::IsFuncActive("t")) lastActive = Time::time();
        }
    }
    std::vector<float> calls;
    float lastActive = -1.0f;
    Timer::Action Record() {
        return [this] { calls.push_back(Time::time()); };
    }
};

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
    // The size check must be fatal because the loop indexes actual by the length of expected.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1.5f * kFrame) << "call " << i;
}

TEST_F(TimerTest, IterationsCallOnePeriodApartThenLingerOnePeriod) {
    struct Case {
        int iteration;
        bool immediately;
        std::vector<float> calls;
        // Seconds from creation to removal, one period after the last call: calls at 1 and 2 give
        // 3, calls at 0 and 1 give 2, and no calls still give 1.
        float removedAt;
    };
    const Case cases[] = {
        {2, false, {1.0f, 2.0f}, 3.0f},
        {2, true, {0.0f, 1.0f}, 2.0f},
        {0, false, {}, 1.0f},
    };
    for (const Case& c : cases) {
        calls.clear();
        lastActive = -1.0f;
        // The clock runs on from case to case, so recorded times are made relative to this start
        // before they are compared.
        const float start = Time::time();
        Timer::Create(Record(), 1.0f, "t", c.iteration, c.immediately);
        EXPECT_TRUE(Timer::IsFuncActive("t"));
        RunUntil(start + 4.0f);
        for (float& t : calls) t -= start;
        ExpectTimes(calls, c.calls);
        EXPECT_NEAR(lastActive - start, c.removedAt, 1.5f * kFrame) << "iteration " << c.iteration;
        EXPECT_FALSE(Timer::IsFuncActive("t"));
    }
}

TEST_F(TimerTest, NegativeIterationRepeatsUntilStoppedEvenFromItsOwnAction) {
    Timer::Create(
        [this] {
            calls.push_back(Time::time());
            // The fifth call comes at about 2.5 s. Running on to 5 s leaves room for about five
            // more, which would show if stopping from inside the action failed.
            if (calls.size() == 5) Timer::StopTimer("t");
        },
        0.5f, "t", -1, false);
    RunUntil(5.0f);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_FALSE(Timer::IsFuncActive("t"));
}

TEST_F(TimerTest, StopAllWithSameIdReplacesTheRunningOnes) {
    Timer::Create(Record(), 1.0f, "t", -1, false);
    Timer::Create(Record(), 1.0f, "t", -1, false);
    int replacementCalls = 0;
    // The `true` after the id selects the overload that first stops the two timers already running
    // as "t". By 2.5 s the replacement has fired at 1 and 2.
    Timer::Create([&] { ++replacementCalls; }, 1.0f, "t", true, -1, false);
    RunUntil(2.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(replacementCalls, 2);
}

TEST_F(TimerTest, UnscaledTimerRunsWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    int scaled = 0, unscaled = 0;
    Timer::Create([&] { ++scaled; }, 0.5f, "scaled", -1, false);
    Timer::Create([&] { ++unscaled; }, 0.5f, true, "unscaled", -1, false);
    Advance(2.0f);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(scaled, 0);
    // Four periods fit into 2 s; accepting three allows for a last call that falls just past the
    // end.
    EXPECT_GE(unscaled, 3);
}

TEST_F(TimerTest, ATimerLeavesTheListWhenItsSceneUnloads) {
    engine().sceneManager().Register("Level", [](Scene&) {});
    engine().sceneManager().Register("Next", [](Scene&) {});
    engine().sceneManager().LoadScene("Level");
    Frames(1);
    // Created once "Level" has had a frame to load, and with a period far longer than the frames
    // before the check, so it has not fired when the scene goes.
    Timer::Create(Record(), 1.0f, "t", -1, false);
    engine().sceneManager().LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(Timer::IsFuncActive("t"));
    Advance(2.0f);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace gy
