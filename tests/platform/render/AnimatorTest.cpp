/*
 * Runs Animator components through the engine and checks which state they reach, what their clips
 * write to the transform, and what clips evaluate to on their own. Most tests share one arm with
 * two states: a trigger takes it from Idle to Produce, and the end of the clip takes it back.
 * Setting a parameter moves nothing by itself. Transitions are taken as the engine steps, so tests
 * call Frames or Advance between setting a parameter and reading the state it should lead to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Animator.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/OffscreenWindow.h"

namespace gy::test {
namespace {

using Mode = AnimatorCondition::Mode;

class AnimatorTest : public EngineTest {
protected:
    // Idle is added first and is the state the arm starts in. The clip turns 90 degrees in 0.5 s
    // and the exit time is 1.0, one whole clip, so Produce falls back to Idle half a second after
    // it is entered.
    AnimatorTest() {
        arm = GameObject::Create("RobotArm")->AddComponent<Animator>();
        arm->AddState("Idle");
        arm->AddState("Produce", AnimationClip::Spin(90, Vec3::up(), 0.5f));
        arm->AddTransition("Idle", "Produce").OnTrigger("Produce");
        arm->AddTransition("Produce", "Idle").AfterExitTime(1.0f);
    }
    Animator* arm;
};

TEST(AnimatorHash, IsStableAcrossRunsAndDistinguishesNames) {
    // Hashes are signed ints, so a 32-bit value above 2147483647, like this one, has to be cast
    // before it can compare equal.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    // The second name is joined at run time, so equal hashes must come from the characters, not
    // from a shared literal.
    EXPECT_EQ(Animator::StringToHash("Idle"), Animator::StringToHash(std::string("Id") + "le"));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("Walk"));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xE40C292Cu));  // FNV-1a reference value
}

TEST_F(AnimatorTest, ATriggerMovesToItsStateOnceAndIsConsumed) {
    EXPECT_TRUE(arm->IsInState("Idle"));
    Frames(3);
    EXPECT_TRUE(arm->IsInState("Idle")) << "nothing happens without the trigger";

    arm->SetTrigger("Produce");
    Frames(1);
    EXPECT_TRUE(arm->IsInState("Produce"));
    EXPECT_EQ(arm->currentStateName(), "Produce");
    EXPECT_EQ(arm->currentStateHash(), Animator::StringToHash("Produce"));

    Advance(0.55f);  // the clip ends and the exit-time transition returns to Idle...
    EXPECT_TRUE(arm->IsInState("Idle"));
    // Were the trigger still set, these frames would send the arm back to Produce.
    Frames(2);
    EXPECT_TRUE(arm->IsInState("Idle")) << "...and the trigger was used up";
}

TEST_F(AnimatorTest, AnAnyStateTransitionWinsOverOneFromTheCurrentStateWhereverItWasAdded) {
    arm->AddState("Alarm");
    arm->AddState("Rest");
    arm->AddTransition("Idle", "Rest").OnTrigger("Produce");  // loses to the first one from Idle
    arm->AddTransition("", "Alarm").OnTrigger("Alarm");
    arm->SetTrigger("Produce");
    // Both triggers are set before the frame, so three transitions are ready at once. Taking the
    // one to Alarm uses up only its own trigger. Produce stays set, and after Play the earlier of
    // the two transitions from Idle takes it, not the one to Rest.
    arm->SetTrigger("Alarm");
    Frames(1);
    EXPECT_TRUE(arm->IsInState("Alarm"));
    arm->Play("Idle");
    Frames(1);
    EXPECT_TRUE(arm->IsInState("Produce")) << "the trigger the alarm left is still set";
}

TEST_F(AnimatorTest, AResetTriggerNeverFires) {
    arm->SetTrigger("Produce");
    arm->ResetTrigger("Produce");
    Frames(2);
    EXPECT_TRUE(arm->IsInState("Idle"));
}

TEST_F(AnimatorTest, ConditionsOnBoolsFloatsAndIntegersGateTransitions) {
    Animator* walker = GameObject::Create("Customer")->AddComponent<Animator>();
    walker->AddState("Idle");
    walker->AddState("Walk");
    walker->AddState("Run");
    walker->AddState("Cheer");
    // Chained conditions must all hold: a speed of 1.0 is above 0.1, yet the walker stays in Idle
    // until Moving is set too.
    walker->AddTransition("Idle", "Walk").When("Moving", Mode::If).When("Speed", Mode::Greater, 0.1f);
    walker->AddTransition("Walk", "Run").When("Speed", Mode::Greater, 3.0f);
    walker->AddTransition("", "Cheer").When("Sold", Mode::Equals, 2.0f);

    struct Step {
        const char* what;
        std::function<void()> set;
        const char* state;
    };
    // The steps build on each other, since parameters and state carry over: Moving alone completes
    // the second step because Speed is still 1.0. Greater is strict, so a speed of exactly 3.0
    // stays in Walk.
    const Step steps[] = {
        {"speed without moving", [&] { walker->SetFloat("Speed", 1.0f); }, "Idle"},
        {"moving and speed", [&] { walker->SetBool("Moving", true); }, "Walk"},
        {"not fast enough", [&] { walker->SetFloat("Speed", 3.0f); }, "Walk"},
        {"fast", [&] { walker->SetFloat("Speed", 3.5f); }, "Run"},
        {"one sale", [&] { walker->SetInteger("Sold", 1); }, "Run"},
        {"two sales, from any state", [&] { walker->SetInteger("Sold", 2); }, "Cheer"},
    };
    for (const Step& step : steps) {
        step.set();
        Frames(1);
        EXPECT_EQ(walker->currentStateName(), step.state) << step.what;
    }
    // Unlike a trigger, a bool or an integer keeps its value after the transition it allowed.
    EXPECT_TRUE(walker->GetBool("Moving"));
    EXPECT_EQ(walker->GetInteger("Sold"), 2);
    Frames(3);
    EXPECT_TRUE(walker->IsInState("Cheer")) << "an any-state transition does not restart its own target";
}

TEST_F(AnimatorTest, PlayJumpsAndTheClipMovesOnlyItsChannelsFromTheRestPose) {
    Transform& t = arm->transform();
    t.SetLocalPosition({1, 2, 3});
    arm->Play("Produce");
    Advance(0.25f);  // half the clip: half of 90°
    EXPECT_NEAR(t.localEulerAngles().y, 45.0f, 1.0f);
    EXPECT_EQ(t.localPosition(), Vec3(1, 2, 3));

    t.SetLocalPosition({4, 0, 0});  // the game may still move a spinning object
    // A clip that wrote every channel would pull the position back to the rest pose here; a spin
    // writes only rotation.
    Frames(1);
    EXPECT_EQ(t.localPosition(), Vec3(4, 0, 0));

    arm->Play("Missing");
    EXPECT_TRUE(arm->IsInState("Produce")) << "unknown states are ignored";
}

TEST_F(AnimatorTest, ACulledAnimatorKeepsItsStatesButPosesOnlyWhileTheWorldIsDrawn) {
    arm->cullingMode = Animator::CullingMode::CullUpdateTransforms;
    Transform& t = arm->transform();
    arm->SetTrigger("Produce");
    Advance(0.25f);
    EXPECT_TRUE(arm->IsInState("Produce"));
    EXPECT_NEAR(arm->normalizedTime(), 0.5f, 0.05f);
    EXPECT_EQ(t.localRotation(), Quat::identity()) << "headless, nobody sees the spin";

    std::string error;
    auto window = OpenOffscreenWindow(error);
    // The skip leaves the test at this point, so the checks that need no window have already run.
    if (!window) GTEST_SKIP() << "no offscreen GL: " << error;
    engine().System<RenderSystem>().SetWindow(window.get());
    Frames(1);
    // The state's time ran on while culled: 0.25 s of 0.5 s is 45 degrees already, where a clip
    // that had waited would be near 0.
    EXPECT_GT(t.localEulerAngles().y, 40.0f) << "once drawn, the pose is the one its state has reached";
    // The window is a local that dies before the fixture's engine does, so the renderer must let
    // go of it first.
    engine().System<RenderSystem>().SetWindow(nullptr);
    Advance(0.5f);
    EXPECT_TRUE(arm->IsInState("Idle")) << "transitions still fire";
}

TEST(AnimationClips, EvaluateRelativeToTheRestPose) {
    const LocalPose rest{{0, 1, 0}, Quat::identity(), {2, 2, 2}};
    const AnimationClip bob = AnimationClip::Bob(0.5f, 1.0f);
    EXPECT_NEAR(bob.Evaluate(rest, 0.0f).position.y, 1.0f, 1e-5f);
    // Bob adds to the rest height: 1 + 0.5 halfway through, back from which it started at 1.
    EXPECT_NEAR(bob.Evaluate(rest, 0.5f).position.y, 1.5f, 1e-5f);
    const AnimationClip squash = AnimationClip::Squash(0.2f, 1.0f);
    // Squash multiplies the rest scale: 2 * (1 - 0.2) = 1.6 in height and 2 * (1 + 0.2) = 2.4 in
    // width.
    EXPECT_NEAR(squash.Evaluate(rest, 0.5f).scale.y, 1.6f, 1e-5f);
    EXPECT_NEAR(squash.Evaluate(rest, 0.5f).scale.x, 2.4f, 1e-5f);

    // The later key is passed first, so the clip has to put keys in time order. Both keys share
    // one rotation and a unit scale, which leaves position as the only channel.
    const AnimationClip keyed =
        AnimationClip::Keyed({{1.0f, {0, 0, 2}, {}, {1, 1, 1}}, {0.0f, {}, {}, {1, 1, 1}}}, 2.0f, false);
    EXPECT_EQ(keyed.channels, static_cast<unsigned>(AnimationClip::Position));
    // A quarter of the way from z 0 to z 2 is 0.5.
    EXPECT_NEAR(keyed.Evaluate(rest, 0.25f).position.z, 0.5f, 1e-5f);
    EXPECT_NEAR(keyed.Evaluate(rest, 1.0f).position.z, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace gy::test
