/*
 * Tests coroutines that a component starts and the scheduler resumes as frames pass.
 * StartCoroutine runs the body at once up to its first wait, and what a routine did is then read
 * from a log, a counter or a recorded time. The routines reach these through references or
 * pointers, so the target must outlive the routine. Deactivating or destroying the object ends its
 * routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class Host : public Component {};

class RoutineTest : public test::EngineTest {
protected:
    RoutineTest() : host(GameObject::Create("host")->AddComponent<Host>()) {}
    Host* host;
    std::vector<std::string> log;
};

Routine WaitThenNote(float seconds, bool realtime, float* resumedAt) {
    if (realtime) {
        co_await WaitRealtime{seconds};
    } else {
        co_await Wait{seconds};
    }
    *resumedAt = Time::unscaledTime();
}

TEST_F(RoutineTest, GameAndRealTimeWaitsUnderTimeScale) {
    struct Case {
        float timeScale;
        bool realtime;
        float expectedRealSeconds;  // < 0: never within the test
    };
    // Every wait is for one second. At scale 0.5 game time needs two real seconds for it, at scale
    // 0 it never gets there, and realtime waits take one second at either scale.
    const Case cases[] = {{1.0f, false, 1.0f}, {0.5f, false, 2.0f}, {0.0f, false, -1.0f},
                          {0.5f, true, 1.0f},  {0.0f, true, 1.0f}};
    for (const Case& c : cases) {
        float start = Time::unscaledTime();
        float resumedAt = -1.0f;
        Time::SetTimeScale(c.timeScale);
        host->StartCoroutine(WaitThenNote(1.0f, c.realtime, &resumedAt));
        Advance(3.0f);
        Time::SetTimeScale(1.0f);
        if (c.expectedRealSeconds < 0) {
            EXPECT_LT(resumedAt, 0.0f) << "scale " << c.timeScale;
        } else {
            EXPECT_NEAR(resumedAt - start, c.expectedRealSeconds, 1.5f / 60.0f)
                << "scale " << c.timeScale << " realtime " << c.realtime;
        }
        // At scale 0 the game-time wait is still pending here. Left alive, it would resume during
        // a later case and write through a pointer to this pass's resumedAt, which no longer
        // exists.
        host->StopAllCoroutines();
    }
}

Routine Steps(std::vector<std::string>& log, bool& flag) {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame");
    co_await Until([&] { return flag; });
    log.push_back("flag");
    co_await While([&] { return flag; });
    log.push_back("cleared");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesAfterUpdate) {
    bool flag = false;
    Coroutine c = host->StartCoroutine(Steps(log, flag));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(log.back(), "frame");
    Frames(3);
    EXPECT_EQ(log.size(), 2u);
    flag = true;
    Frames(1);
    EXPECT_EQ(log.back(), "flag");
    flag = false;
    Frames(1);
    EXPECT_EQ(log.back(), "cleared");
    EXPECT_FALSE(c.IsRunning());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await Wait{0.5f};
    log.push_back("child done");
}

Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent done");
}

TEST_F(RoutineTest, AwaitingAnotherRoutine) {
    host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    Advance(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent done"}));

    log.clear();
    Coroutine waited = host->StartCoroutine(Child(log));
    // The handle and log go in as parameters because a coroutine keeps its parameters in its own
    // frame; captures would live in the lambda object, which is gone once this statement ends.
    host->StartCoroutine([](Coroutine other, std::vector<std::string>& log) -> Routine {
        co_await other;
        log.push_back("after handle");
    }(waited, log));
    Advance(0.6f);
    EXPECT_EQ(log.back(), "after handle");
}

Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, DeactivationAndStopEndRoutines) {
    int ticks = 0;
    host->StartCoroutine(Forever(ticks));
    Frames(3);
    // One tick at the start and one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, 4) << "deactivating the object stopped it for good";

    Coroutine c = host->StartCoroutine(Forever(ticks));
    host->StopCoroutine(c);
    Frames(2);
    // The fifth tick came from StartCoroutine itself; the stop arrived before a frame could add
    // another.
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(c.IsRunning());

    host->SetEnabled(false);
    host->StartCoroutine(Forever(ticks));
    Frames(2);
    // The 5 so far, plus one at the start and one for each of two frames.
    EXPECT_EQ(ticks, 8) << "disabling the component alone does not stop its routines";
    Destroy(&host->gameObject());
    Frames(2);
    EXPECT_EQ(RoutineScheduler::Get().runningCount(), 0);
}

Routine StopsItself(Host* host, int& after) {
    host->StopAllCoroutines();
    ++after;  // runs on to the next wait
    co_await NextFrame{};
    ++after;
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    int after = 0;
    host->StartCoroutine(StopsItself(host, after));
    Frames(2);
    // The stop takes hold at the wait, so the first increment happens and the one after NextFrame
    // does not.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(RoutineScheduler::Get().runningCount(), 0);
}

}  // namespace
}  // namespace gy
