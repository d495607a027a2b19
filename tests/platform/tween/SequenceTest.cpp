/*
 * Plays sequences of tweens frame by frame and checks where each value stands and when each
 * callback fires. The tests build a timeline from the fixture's helpers, move the game clock with
 * Advance or Frames, then compare the floats a, b and c with positions worked out from that
 * timeline. Callbacks made by Mark append to the shared list fired, so its order and times show
 * what the sequence did. Besides timing, the tests cover who owns a nested tween: what happens to
 * it when its sequence is paused, killed, restarted or completed, and when its record is reused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// Sequences of linear float tweens; callbacks record the game time they fired at.
class SequenceTest : public test::EngineTest {
protected:
    // Both lambdas hold the target by reference, so the float has to outlive the tween; the
    // fixture's own fields do.
    Tween Linear(float& target, float to, float duration) {
        return TweenTo([&target] { return target; }, [&target](float v) { target = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    // Keeps the pointer and not the text, so the name must still exist when the callback fires.
    // String literals do.
    std::function<void()> Mark(const char* name) {
        return [this, name] { fired.push_back({name, Time::time()}); };
    }

    struct Firing {
        std::string name;
        float time;
    };
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<Firing> fired;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksKeepTheirTimes) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f))                 // 0 … 1
        .Join(Linear(b, 1.0f, 0.5f))                // 0 … 0.5, with a
        .AppendCallback(Mark("after a"))            // 1
        .AppendInterval(0.5f)                       // 1 … 1.5
        .Append(Linear(c, 1.0f, 1.0f).SetDelay(0.25f))  // 1.75 … 2.75
        .InsertCallback(0.5f, Mark("half"))
        .OnComplete(Mark("done"));
    // The one-second tween, the 0.5 interval, the 0.25 delay and the last one-second tween add up
    // to 2.75. The joined tween adds nothing, as it ends inside the first.
    EXPECT_FLOAT_EQ(s.Duration(), 2.75f);

    Advance(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // At 1.5 the interval is over, but c still waits out its own delay until 1.75.
    EXPECT_EQ(c, 0.0f);
    Advance(0.75f);
    // The clock stands at 2.25, so c has run 0.5 of its one second.
    EXPECT_NEAR(c, 0.5f, 1e-3f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(c, 1.0f);

    ASSERT_EQ(fired.size(), 3u);
    // A callback fires in the update that reaches its time, so the recorded time may be off by up
    // to one frame.
    const float frame = 1.0f / 60.0f;
    EXPECT_EQ(fired[0].name, "half");
    EXPECT_NEAR(fired[0].time, 0.5f, frame);
    EXPECT_EQ(fired[1].name, "after a");
    EXPECT_NEAR(fired[1].time, 1.0f, frame);
    EXPECT_EQ(fired[2].name, "done");
    EXPECT_NEAR(fired[2].time, 2.75f, frame);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheSequence) {
    Tween inner = Linear(a, 1.0f, 1.0f);
    Sequence s = Sequence::Create();
    // The second prepend comes after the append and pushes inner from 0 … 1 to 1 … 2. That is why
    // 1.5 seconds of play leave a at 0.5.
    s.PrependInterval(0.0f).Append(inner).PrependInterval(1.0f);
    s.Pause();
    Advance(1.0f);
    EXPECT_EQ(a, 0.0f);  // paused sequence: its tween does not play on its own
    s.Play();
    Advance(1.5f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillingASequenceEndsItsTweensInTheOrderTheyWereMadeWhenEverTheyJoined) {
    Tween first = Linear(a, 1.0f, 1.0f);
    Tween second = Linear(b, 1.0f, 1.0f);
    Tween third = Linear(c, 1.0f, 1.0f);
    const Tween tweens[] = {first, second, third};
    const char* names[] = {"first", "second", "third"};
    // Here fired serves as a log of kills: each tween writes its name when it ends.
    for (int i = 0; i < 3; ++i) tweens[i].OnKill(Mark(names[i]));
    Sequence s = Sequence::Create();
    s.Append(second);
    Frames(1);  // one tween joined a frame earlier than the others
    s.Append(first).Append(third);
    // Three nested tweens and the sequence itself make four.
    EXPECT_EQ(ActiveTweenCount(), 4);
    Frames(1);
    EXPECT_EQ(ActiveTweenCount(), 4) << "nested tweens are counted wherever they are kept";

    s.Kill();
    std::vector<std::string> order;
    for (const Firing& f : fired) order.push_back(f.name);
    // They joined as second, first, third; the expected order is that of their creation.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(SequenceTest, KillingASequenceSparesATweenPlacedInAnotherSinceThen) {
    Tween moved = Linear(a, 1.0f, 1.0f);
    Sequence first = Sequence::Create();
    first.Append(moved);
    Sequence second = Sequence::Create();
    // The tween now belongs to the second sequence, though the first one was given it too. Killing
    // the first must therefore leave it alive.
    second.Append(moved);
    first.Kill();
    EXPECT_TRUE(moved.IsActive());
    second.Kill();
    EXPECT_FALSE(moved.IsActive());
}

TEST_F(SequenceTest, ATweenKilledOutOfItsSequenceLeavesTheTweenThatReusesItsRecordAlone) {
    Tween inner = Linear(a, 1.0f, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(inner).AppendInterval(1.0f);
    Advance(0.25f);
    inner.Kill();
    Frames(1);  // the killed record is recycled after the update
    Tween newcomer = Linear(b, 1.0f, 1.0f);
    // Paused, the new tween cannot move b by itself, so a change in b could only come from the old
    // sequence still driving the reused record.
    newcomer.Pause();
    ASSERT_EQ(newcomer.index(), inner.index()) << "the fixture needs the record reused";
    Advance(0.5f);
    EXPECT_EQ(b, 0.0f) << "paused, and not the sequence's to drive";
    EXPECT_NEAR(a, 0.25f, 0.02f);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, SameValueInARowAndLoopsRestartFromTheFirstStart) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 10.0f, 1.0f)).Append(Linear(a, 20.0f, 1.0f)).AppendCallback(Mark("end")).SetLoops(2);
    Advance(0.5f);
    EXPECT_NEAR(a, 5.0f, 1e-3f);  // the later tween does not hold the value before its turn
    Advance(1.0f);
    // At 1.5 the second tween is halfway from 10, where the first one left the value, to 20.
    EXPECT_NEAR(a, 15.0f, 1e-3f);
    Advance(1.0f);
    EXPECT_NEAR(a, 5.0f, 1e-3f);  // second loop from the very start
    Advance(1.5f);
    EXPECT_FLOAT_EQ(a, 20.0f);
    ASSERT_EQ(fired.size(), 2u);  // the end callback fires in both loops, also when a frame wraps past it
    EXPECT_NEAR(fired[0].time, 2.0f, 1.0f / 60.0f);
}

TEST_F(SequenceTest, YoyoPlaysItBackwards) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(b, 1.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Advance(2.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // The way back starts at 2, so at 2.5 b has returned to 0.5 while a, which is undone last, is
    // still at its end.
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    Advance(1.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, EaseAppliesToTheWholeTimeline) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(b, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    // Halfway through the two seconds InQuad gives 0.5² = 0.25, which stands for 0.5 seconds of
    // timeline: a is half done and b has not begun.
    Advance(1.0f);  // a quarter of the timeline
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, KeptSequenceRestartsWithItsDelays) {
    Sequence s = Sequence::Create();
    s.AppendInterval(0.5f).Append(Linear(a, 1.0f, 0.5f)).AppendCallback(Mark("end"));
    // Without auto kill turned off the sequence would be gone after its first run, and the second
    // round could not restart it.
    s.SetDelay(0.5f).SetAutoKill(false);
    s.Pause();
    Advance(2.0f);
    EXPECT_EQ(a, 0.0f);

    for (int round = 0; round < 2; ++round) {
        s.Restart();
        Advance(1.0f);
        EXPECT_NEAR(a, 0.0f, 1e-3f) << round;  // delay and interval still held
        Advance(0.25f);
        // Delay and interval take one second together, so 1.25 seconds after the restart the
        // half-second tween is halfway.
        EXPECT_NEAR(a, 0.5f, 1e-3f) << round;
        Advance(0.5f);
        EXPECT_FLOAT_EQ(a, 1.0f);
        EXPECT_TRUE(s.IsComplete());
    }
    // One firing for each round; the two paused seconds before them added none.
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SequenceTest, ACosmeticSequenceUnseenKeepsItsTimesAndEndsButDrawsNothingBetween) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1.0f, 1.0f))
        .Join(Linear(b, 1.0f, 0.5f).OnStart(Mark("b start")).OnComplete(Mark("b end")))
        .AppendCallback(Mark("end"));
    s.SetAutoKill(false).SetCosmetic();
    Advance(0.25f);
    EXPECT_EQ(a, 0.0f) << "unseen, part way is not drawn";
    EXPECT_EQ(b, 0.0f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f) << "an ended tween shows its end";
    EXPECT_EQ(a, 0.0f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_TRUE(s.IsComplete());
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].name, "b start");
    EXPECT_NEAR(fired[1].time, 0.5f, 1e-3f) << fired[1].name;
    EXPECT_NEAR(fired[2].time, 1.0f, 1e-3f) << fired[2].name;

    // From here on the world counts as drawn, so the same sequence has to show its in-between
    // values again.
    engine().SetDrawsTheWorld(true);
    s.Restart();
    // Checked before a frame has run: Restart itself puts the value back to its start.
    EXPECT_EQ(a, 0.0f);
    Advance(0.25f);
    EXPECT_NEAR(a, 0.25f, 1e-3f) << "seen, it plays as any sequence";
    EXPECT_NEAR(b, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, AFinishedTweenTakesItsSequencesTimeWithoutDrawingUntilSoughtBack) {
    Tween first = Linear(a, 1.0f, 0.5f);
    Sequence s = Sequence::Create();
    s.Append(first).Append(Linear(b, 1.0f, 1.0f));
    Advance(1.0f);
    ASSERT_TRUE(first.IsComplete());
    a = 7.0f;  // someone else moves it once the tween is done
    Advance(0.25f);
    EXPECT_EQ(a, 7.0f) << "a finished tween does not draw again while its sequence plays on";
    // The nested tween's elapsed time follows the sequence past its own duration of 0.5 instead of
    // stopping there.
    EXPECT_NEAR(first.Elapsed(), 1.25f, 1e-3f);
    EXPECT_TRUE(first.IsComplete());
    s.Goto(0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-3f) << "sought back into it, it draws again";
    EXPECT_FALSE(first.IsComplete());
}

TEST_F(SequenceTest, CallbacksMayKillTheirSequence) {
    Sequence s = Sequence::Create();
    // Both callbacks sit at 0.5 and run in the order they were inserted. The first kills the
    // sequence, so the second must not fire although its time has come. The lambda reads s by
    // reference, which is fine while s lives on this test's stack.
    s.Append(Linear(a, 1.0f, 1.0f)).InsertCallback(0.5f, [&s] { s.Kill(); }).InsertCallback(0.5f, Mark("after kill"));
    Advance(1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(fired.empty());
    EXPECT_NEAR(a, 0.5f, 0.02f);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(SequenceTest, CompleteFiresTheSkippedCallbacksOnceAndEndsEveryTween) {
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 10.0f, 1.0f))
        .InsertCallback(0.25f, Mark("early"))
        .Append(Linear(a, 20.0f, 1.0f))
        .AppendCallback(Mark("late"))
        .Join(Linear(b, 5.0f, 0.5f));
    Advance(0.5f);
    // The clock is at 0.5, so "early" has already fired and only "late" is still due. A size of 2
    // below shows that completing does not repeat the first.
    s.Complete();
    EXPECT_EQ(a, 20.0f);
    EXPECT_EQ(b, 5.0f);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].name, "early");
    EXPECT_EQ(fired[1].name, "late");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbackOnlySequenceFiresInTheFirstUpdate) {
    // The handle is dropped at once; the sequence lives on without it. Its length is zero, so a
    // single update has to reach the callback.
    Sequence::Create().AppendCallback(Mark("now"));
    Frames(1);
    ASSERT_EQ(fired.size(), 1u);
}

}  // namespace
}  // namespace gy
