/*
 * Steps the tween engine through simulated frames and checks which value a tween writes, when its
 * callbacks fire and when its handle goes dead. TweenValue builds a linear float tween over the
 * fixture's value and logs start, complete and kill into events, so value and callback order can
 * be checked together. A test makes a tween, moves time on with Frames or Advance, then compares
 * against plain interpolation at 60 frames a second. The later tests cover control calls,
 * callbacks that change other tweens during an update, reused records and coroutines that wait on
 * a tween.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// A float tweened through getter and setter, with every callback recorded.
class TweenPlaybackTest : public test::EngineTest {
protected:
    // The ease is forced to Linear so that expected values are plain fractions: half the duration
    // is half the way. No OnUpdate is set here, which the cosmetic test depends on.
    Tween TweenValue(float to, float duration) {
        return TweenTo([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear)
            .OnStart([this] { events.push_back("start"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }

    // Shared by every tween from TweenValue, so a second one in the same test starts from whatever
    // the first left here.
    float value = 0.0f;
    // Callbacks append in firing order; a test that runs several tweens clears it in between.
    std::vector<std::string> events;
};

TEST_F(TweenPlaybackTest, DefaultEaseIsOutQuad) {
    // The returned handle is dropped, and the tween still runs. Out-quad at half time gives 1 - (1
    // - 0.5)² = 0.75, so 7.5 of 10.
    TweenTo([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
    Advance(0.5f);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenPlaybackTest, StartsWithTheFirstFrameAndEndsAfterItsDuration) {
    Tween tween = TweenValue(10.0f, 1.0f);
    value = 2.0f;  // the start value is read when the tween starts, not when it is made
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    // The first frame already moves the value by one step: 8 units spread over 60 frames, counted
    // from the 2 read at the start.
    EXPECT_NEAR(value, 2.0f + 8.0f / 60.0f, 1e-4f);
    Frames(59);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The kill follows by itself because a finished tween is dropped unless SetAutoKill(false) was
    // called.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    // A handle that outlived its tween is inert.
    tween.SetDelay(3.0f).Complete();
    tween.Kill();
    EXPECT_EQ(tween.Elapsed(), 0.0f);
}

TEST_F(TweenPlaybackTest, ZeroDurationEndsInTheFirstUpdateWithOnComplete) {
    Tween tween = TweenValue(5.0f, 0.0f);
    // Even with no duration nothing is written at creation; the jump to the end waits for the next
    // update.
    EXPECT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenPlaybackTest, DelayHoldsTheStartAndOnStart) {
    TweenValue(10.0f, 1.0f).SetDelay(0.5f);
    Advance(0.4f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(value, 0.0f);
    // One second in, 0.5 s went to the delay, so the tween is halfway and reads 5. It ends at 1.5
    // s, delay plus duration.
    Advance(0.6f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

// Expected values of a two-loop tween from 0 to 10, read at 1.5 s and at 2 s. Incremental starts
// its second loop where the first ended, so it runs from 10 to 20 and passes 15.
struct LoopCase {
    LoopType type;
    float atHalfOfSecondLoop;
    float atEnd;
};

TEST_F(TweenPlaybackTest, LoopTypes) {
    const LoopCase cases[] = {
        {LoopType::Restart, 5.0f, 10.0f},
        {LoopType::Yoyo, 5.0f, 0.0f},  // two loops: there and back
        {LoopType::Incremental, 15.0f, 20.0f},
    };
    for (const LoopCase& c : cases) {
        // The previous case left its end value here, and the next tween would read that as its
        // start.
        value = 0.0f;
        events.clear();
        TweenValue(10.0f, 1.0f).SetLoops(2, c.type);
        Advance(1.5f);
        EXPECT_NEAR(value, c.atHalfOfSecondLoop, 1e-3f) << static_cast<int>(c.type);
        Advance(0.5f);
        EXPECT_FLOAT_EQ(value, c.atEnd) << static_cast<int>(c.type);
        // OnComplete fires once for the whole tween, not once per loop.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    }
}

TEST_F(TweenPlaybackTest, YoyoComesBackThroughTheMiddle) {
    TweenValue(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    // A quarter into the way back from 10, hence 7.5. A restarted loop would read 2.5 here, while
    // at the halfway point both loop types read 5.
    Advance(1.25f);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
}

TEST_F(TweenPlaybackTest, EndlessLoopsNeverComplete) {
    Tween tween = TweenValue(10.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 60.25 s is 120.5 loops of half a second, so the tween is in the middle of a loop and near 5.
    Advance(60.25f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(value, 5.0f, 1e-2f);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    // Complete also ends a tween that has no last loop, and the usual complete and kill callbacks
    // follow.
    tween.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenPlaybackTest, CosmeticLoopsRestUnseenAndAreInStepOnceSeen) {
    float seenValue = 0.0f;
    float readValue = 0.0f;
    Tween cosmetic = TweenValue(10.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetCosmetic();
    TweenTo([&] { return seenValue; }, [&](float v) { seenValue = v; }, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetCosmetic()
        .OnUpdate([] {});
    // Three loops of 0.5 s end at 1.5 s, so this one is finite and is played although it is
    // cosmetic and has no OnUpdate.
    TweenTo([&] { return readValue; }, [&](float v) { readValue = v; }, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo)
        .SetCosmetic();
    Advance(0.25f);
    const float rested = value;
    // At 0.75 s the loops that play are halfway through their second pass, on the way back, which
    // is 5 again.
    Advance(0.5f);
    EXPECT_EQ(value, rested) << "headless, an endless cosmetic loop leaves its target alone";
    EXPECT_NEAR(seenValue, 5.0f, 1e-2f) << "one with an OnUpdate is read by someone: it plays";
    EXPECT_NEAR(readValue, 5.0f, 1e-2f) << "one that ends plays, so that it ends";
    EXPECT_TRUE(cosmetic.IsPlaying());

    engine().SetDrawsTheWorld(true);
    Advance(0.5f);  // 1.25 s in: halfway through the third loop
    EXPECT_NEAR(value, 5.0f, 1e-2f) << "seen again, it is where its clock says";
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
}

TEST_F(TweenPlaybackTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    Tween plain = TweenValue(10.0f, 1.0f);
    Advance(0.5f);
    plain.Kill();
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"}));
    Advance(1.0f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);

    events.clear();
    // Starts from the 5 where the killed tween stopped. Kill(true) at half time writes 20 and
    // reports complete before kill.
    Tween completing = TweenValue(20.0f, 1.0f);
    Advance(0.5f);
    completing.Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenPlaybackTest, CompletingBeforeTheStartStillReadsTheStartValue) {
    value = 4.0f;
    // The target is relative: the 4 read at the start plus 2 makes 6. Complete therefore has to
    // run the start step first, which is why "start" is logged although no frame has passed.
    TweenValue(2.0f, 1.0f).SetRelative().Complete();
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenPlaybackTest, KeptTweenRestartsRewindsAndGoesTo) {
    Tween tween = TweenValue(10.0f, 1.0f).SetAutoKill(false);
    Advance(1.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    // Goto writes the value at once but does not set a finished tween playing again, so the half
    // second that follows changes nothing.
    tween.Goto(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    Advance(0.5f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);

    // Restart and Rewind both write the start value without waiting for a frame; Restart goes on
    // playing, Rewind stays stopped.
    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    Advance(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    tween.Pause();
    Advance(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    tween.Play();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);

    tween.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    // One completion from the first run and one from the restarted run; the Goto in between adds
    // none.
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "kill"), 0);
}

TEST_F(TweenPlaybackTest, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0.0f;
    Tween unscaled = TweenValue(10.0f, 1.0f).SetUpdate(true);
    TweenTo([&] { return scaled; }, [&](float v) { scaled = v; }, 10.0f, 1.0f);
    Time::SetTimeScale(0.0f);
    Advance(0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    // The scale belongs to Time, not to a tween, so it is put back before the test ends.
    Time::SetTimeScale(1.0f);
    EXPECT_TRUE(unscaled.IsActive());
}

TEST_F(TweenPlaybackTest, PerTweenTimeScale) {
    TweenValue(10.0f, 1.0f).SetTimeScale(2.0f);
    // 0.25 s at double speed is half of the one-second duration.
    Advance(0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(TweenPlaybackTest, ValueTypes) {
    int count = 0;
    Vec2 offset;
    Color tint = Color::white();
    TweenTo([&] { return count; }, [&](int v) { count = v; }, 8, 1.0f).SetEase(Ease::Linear);
    TweenTo([&] { return offset; }, [&](Vec2 v) { offset = v; }, Vec2(2, 4), 1.0f).SetEase(Ease::Linear);
    TweenAlpha([&] { return tint; }, [&](Color c) { tint = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(offset.x, 1.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 2.0f, 1e-3f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-3f);
    // TweenAlpha touches the alpha channel alone, so red is compared exactly.
    EXPECT_EQ(tint.r, 1.0f);
    Advance(0.5f);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(tint, Color::white().WithAlpha(0.0f));
}

TEST_F(TweenPlaybackTest, CallbacksMayKillCompleteAndStartTweensMidUpdate) {
    float other = 0.0f;
    Tween victim = TweenTo([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f);
    Tween follower;
    // Completes after six frames, inside the update, where its callback ends one tween and creates
    // another. The follower handle is captured by reference and has to outlive that callback.
    TweenValue(1.0f, 0.1f).OnComplete([&] {
        victim.Complete();
        follower = TweenTo([&] { return value; }, [&](float v) { value = v; }, -1.0f, 0.0f);
    });
    Tween self = TweenValue(1.0f, 1.0f);
    // The lambda holds its own copy of the handle and kills the tween from within that tween's own
    // update.
    self.OnUpdate([self] { self.Kill(); });

    Advance(0.1f);
    EXPECT_EQ(other, 10.0f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(self.IsActive());
    EXPECT_TRUE(follower.IsActive());  // made inside the update: first runs in the next frame
    Frames(1);
    EXPECT_EQ(value, -1.0f);
    // All four tweens have ended by now: the victim, the one that completed it, self and the
    // follower.
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenPlaybackTest, RecycledRecordsDoNotRespondToOldHandles) {
    Tween old = TweenValue(1.0f, 0.0f);
    Frames(1);
    Tween fresh = TweenValue(2.0f, 1.0f);
    // The new tween took over the finished one's record, so the index alone cannot tell the two
    // handles apart.
    EXPECT_EQ(old.index(), fresh.index());
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

// A routine that waits for a tween and records when it resumed.
class Waiter : public Component {
public:
    Tween tween;
    // Negative until the wait ends, as the clock does not go below zero.
    float resumedAt = -1.0f;
    Routine Body() {
        co_await tween;
        resumedAt = Time::time();
    }
};

TEST_F(TweenPlaybackTest, RoutinesAwaitCompletion) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    // Set before the coroutine starts, because Body awaits whatever handle the member holds.
    waiter->tween = TweenValue(1.0f, 0.5f);
    waiter->StartCoroutine(waiter->Body());
    Advance(0.25f);
    EXPECT_LT(waiter->resumedAt, 0.0f);
    Advance(0.5f);
    // Routines run before tweens, so the wait ends in the frame after the tween completed.
    EXPECT_NEAR(waiter->resumedAt, 0.5f + 1.0f / 60.0f, 1e-3f);
}

}  // namespace
}  // namespace gy
