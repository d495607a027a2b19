#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class TweenLookupTest : public test::EngineTest {
protected:
    Tween TweenValue(float& target, float to) {
        return TweenTo([&target] { return target; }, [&target](float v) { target = v; }, to, 1.0f)
            .OnComplete([this] { ++completions; });
    }
    float a = 0.0f;
    float b = 0.0f;
    int completions = 0;
};

TEST_F(TweenLookupTest, IntAndStringIdsFindOnlyTheirTweens) {
    TweenValue(a, 1.0f).SetId(7);
    TweenValue(b, 1.0f).SetId(std::string("door"));
    EXPECT_TRUE(IsTweening(7));
    EXPECT_TRUE(IsTweening("door"));
    EXPECT_FALSE(IsTweening(8));
    EXPECT_FALSE(IsTweening("window"));

    EXPECT_EQ(CompleteTweens(7), 1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsTweening(7));

    Advance(0.5f);
    EXPECT_EQ(KillTweens("door"), 1);
    EXPECT_GT(b, 0.0f);
    EXPECT_LT(b, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenLookupTest, KillByIdWithCompleteEndsAtTheEndValue) {
    TweenValue(a, 3.0f).SetId(1);
    TweenValue(b, 3.0f).SetId(1);
    EXPECT_EQ(KillTweens(1, true), 2);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 3.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenLookupTest, TargetLookupsMatchTheTransformAndItsObject) {
    GameObject* box = GameObject::Create("box");
    GameObject* other = GameObject::Create("other");
    TweenMove(box->transform(), Vec3(1, 0, 0), 1.0f);
    TweenScale(box->transform(), 2.0f, 1.0f);
    TweenMove(other->transform(), Vec3(1, 0, 0), 1.0f);
    EXPECT_TRUE(IsTweening(&box->transform()));
    EXPECT_TRUE(IsTweening(box));
    EXPECT_EQ(KillTweens(box), 2);
    EXPECT_FALSE(IsTweening(&box->transform()));
    EXPECT_TRUE(IsTweening(other));
    EXPECT_EQ(CompleteTweens(&other->transform()), 1);
    EXPECT_EQ(other->transform().position(), Vec3(1, 0, 0));
}

// Look-ups by target skip the walk when no tween aims there, so that bookkeeping must follow a tween that is
// aimed again and a record that is recycled for another target.
TEST_F(TweenLookupTest, TargetLookupsFollowRetargetedAndRecycledTweens) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    TweenValue(a, 1.0f).SetTarget(&first->transform()).SetTarget(second);
    EXPECT_FALSE(IsTweening(first));
    EXPECT_FALSE(IsTweening(&first->transform()));
    EXPECT_TRUE(IsTweening(second));

    EXPECT_EQ(KillTweens(second), 1);
    Frames(1);  // the killed record is recycled
    TweenValue(b, 1.0f).SetTarget(&first->transform());
    EXPECT_FALSE(IsTweening(second));
    EXPECT_EQ(CompleteTweens(first), 1);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenLookupTest, NestedTweensAreReachedThroughTheirSequence) {
    Sequence s = Sequence::Create();
    s.Append(TweenValue(a, 1.0f).SetId(3)).SetId(4);
    EXPECT_FALSE(IsTweening(3));
    EXPECT_EQ(KillTweens(4), 1);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenLookupTest, DestroyedTargetKillsItsTweensWithoutTouchingThem) {
    GameObject* box = GameObject::Create("box");
    int kills = 0;
    int updates = 0;
    Tween move = TweenMove(box->transform(), Vec3(10, 0, 0), 1.0f).OnKill([&] { ++kills; }).OnComplete([&] { ++completions; });
    Sequence s = Sequence::Create();
    s.Append(TweenPunchScale(box->transform(), Vec3::one(), 1.0f)).Append(TweenValue(a, 1.0f));
    // A value tween whose setter writes into the object: alive only as long as its target.
    Transform* raw = &box->transform();
    TweenTo([raw] { return raw->localScale().x; }, [raw](float x) { raw->SetLocalScale(Vec3(x, x, x)); }, 5.0f, 2.0f)
        .SetTarget(box)
        .OnUpdate([&] { ++updates; });
    Advance(0.25f);
    const int updatesBefore = updates;
    Destroy(box);
    Frames(1);  // the object is freed at the end of this frame
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(s.IsActive());  // the sequence itself has no target and plays on
    Advance(2.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_LE(updates, updatesBefore + 1);  // at most the frame the object was still there
    EXPECT_EQ(ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace gy
