/*
 * Drives the player's vehicle with injected keys on the real engine and checks how it speeds up,
 * brakes, meets walls and turns its wheels. A probe component on the vehicle logs direction and
 * velocity at each physics step, so the acceleration test can judge single steps, while the wall
 * test looks at the state after a longer drive. The wheel test calls RotateWheels directly and
 * needs an offscreen window for it.
 */
#include <string>
#include <vector>

#include "CarryingScene.h"
#include "carrying/WheelRotation.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "support/OffscreenWindow.h"

namespace gy::test {
namespace {

// Records the velocity the driving code leaves on the body at each physics step.
class StepProbe : public Component {
public:
    // Direction and velocity are stored as a pair, so a test can find a step by its input and then
    // check the speed that belongs to it.
    void FixedUpdate() override {
        auto* movement = GetComponent<PlayerJoystickMovement>();
        steps.push_back({movement->movementDir, GetComponent<Rigidbody>()->velocity()});
    }
    struct Step {
        Vec3 direction;
        Vec3 velocity;
    };
    std::vector<Step> steps;
};

class PlayerMovementTest : public CarryingTest {
protected:
    PlayerMovementTest() : rig(MakePlayer()) { probe = rig.player->gameObject().AddComponent<StepProbe>(); }
    static GameObject& Wall(Vec3 centre, Vec3 size) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform().SetPosition(centre);
        wall->AddComponent<BoxCollider>()->SetSize(size);
        return *wall;
    }
    // The first step driven with the joystick released, after `from`.
    const StepProbe::Step& FirstReleasedStep(std::size_t from) const {
        // Starting at `from` skips the resting steps logged before the drive, whose direction is
        // zero as well. The returned reference points into the vector, so use it before the engine
        // advances again.
        for (std::size_t i = from; i < probe->steps.size(); ++i) {
            if (probe->steps[i].direction == Vec3::zero()) return probe->steps[i];
        }
        ADD_FAILURE() << "never released";
        return probe->steps.back();
    }

    PlayerRig rig;
    // Owned by the vehicle; set in the constructor body, once rig has been built.
    StepProbe* probe;
};

TEST_F(PlayerMovementTest, SpeedAndCapacityComeFromTheSavedStages) {
    EXPECT_FLOAT_EQ(rig.movement->maxSpeed, 25.0f);
    EXPECT_EQ(rig.stack->maxLimit, 10);
}

TEST_F(PlayerMovementTest, AcceleratesGraduallyAndStopsWithinOnePhysicsStepOfRelease) {
    Hold({Key::W});
    Advance(0.5f);
    std::size_t firstDriven = 0;
    // Skips the steps logged before the key press reached the movement. The assertion below then
    // makes sure that at least one more step follows the first driven one.
    while (firstDriven < probe->steps.size() && probe->steps[firstDriven].direction == Vec3::zero())
        ++firstDriven;
    ASSERT_LT(firstDriven + 1, probe->steps.size());
    // With a fixed step of 0.02 s this is 25 × 10 × 0.02 = 5, so the first driven step should
    // reach about 1.
    const float fullSpeed = rig.movement->maxSpeed * 10.0f * Time::fixedDeltaTime();
    // From rest one step covers acceleration × step = 0.2 of the way.
    EXPECT_NEAR(probe->steps[firstDriven].velocity.z, fullSpeed * 0.2f, 0.01f);
    EXPECT_NEAR(probe->steps.back().velocity.z, fullSpeed, 0.05f);
    EXPECT_TRUE(rig.movement->IsPlayerMove());

    // Taken before the key goes up, so the search covers only steps logged from here on.
    const std::size_t released = probe->steps.size();
    Hold({Key::W}, false);
    Advance(0.1f);
    EXPECT_EQ(FirstReleasedStep(released).velocity, Vec3::zero())
        << "the brake factor is 10 × 0.2, clamped to 1";
    EXPECT_FALSE(rig.movement->IsPlayerMove());
}

TEST_F(PlayerMovementTest, SlidesAlongAWallDrivenAtDiagonallyAndStopsFacingItHeadOn) {
    // The wall spans x from -20 to 20, long enough that the sliding vehicle doesn't run past its
    // end in 1.5 seconds.
    GameObject& wall = Wall({0, 0, 3}, {40, 1, 1});  // its near face at z = 2.5
    struct Case {
        const char* name;
        int wallLayer;  // the vehicle's own, or another the rays search in a different way
        std::vector<Key> keys;
        Vec3 direction;  // what the wall leaves of the wanted direction
    };
    const int own = rig.player->gameObject().layer();
    const int other = kConveyorItemLayer;
    const Case cases[] = {{"diagonal, own layer", own, {Key::W, Key::D}, Vec3::right()},
                          {"head-on, own layer", own, {Key::W}, Vec3::zero()},
                          {"diagonal, other layer", other, {Key::W, Key::D}, Vec3::right()},
                          {"head-on, other layer", other, {Key::W}, Vec3::zero()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wall.SetLayer(c.wallLayer);
        // Every case starts from the same pose at rest, or the previous slide would carry over
        // into its position and speed.
        rig.player->transform().SetPositionAndRotation({0, 0, 0}, Quat::identity());
        rig.body->SetVelocity(Vec3::zero());
        for (Key key : c.keys) Input::InjectKey(key, true);
        Advance(1.5f);
        const Vec3 position = rig.player->transform().position();
        // The vehicle is 1.4 long, so facing the wall its centre stops at 2.5 - 0.7 = 1.8; the
        // limit of 1.81 leaves 0.01 of slack.
        EXPECT_LT(position.z, 2.5f - 0.69f) << "never into the wall";
        // A slide keeps a direction of full unit length along the wall, not just the shorter
        // sideways share of the diagonal.
        EXPECT_LT(Vec3::Distance(rig.movement->movementDir, c.direction), 0.05f);
        if (c.direction == Vec3::zero()) {
            EXPECT_LT(rig.body->velocity().magnitude(), 0.01f);
            EXPECT_LT(Vec3::Angle(rig.player->transform().forward(), Vec3::forward()), 0.5f)
                << "keeps its heading";
        } else {
            EXPECT_GT(position.x, 3.0f) << "slides on along the wall";
            EXPECT_GT(rig.body->velocity().x, 4.0f);
        }
        // Lets go of the keys and runs two frames, so that this case's input isn't still held when
        // the next one begins.
        for (Key key : c.keys) Input::InjectKey(key, false);
        Frames(2);
    }
}

TEST_F(PlayerMovementTest, WheelsRollAndSteerWithinTheirLimitsRearOpposite) {
    auto* wheels = rig.player->gameObject().AddComponent<WheelRotation>();
    Transform& front = GameObject::Create("Front", &rig.player->transform())->transform();
    Transform& rear = GameObject::Create("Rear", &rig.player->transform())->transform();
    wheels->frontWheels = {&front};
    wheels->rearWheels = {&rear};
    wheels->RotateWheels(Vec3{1, 0, 1}, 1.0f, 1.0f);
    EXPECT_EQ(front.localRotation(), Quat::identity()) << "with nothing drawing the world the wheels rest";
    std::string error;
    auto window = OpenOffscreenWindow(error);
    if (!window) GTEST_SKIP() << "no offscreen GL: " << error;
    // From here RotateWheels takes effect; the call above, made without a window, left the wheel
    // unturned.
    engine().System<RenderSystem>().SetWindow(window.get());
    struct Case {
        Vec3 velocity;
        float frontYaw;
    };
    // The yaw is the angle of the velocity from straight ahead, limited to 30°: (1, 0, 1) lies at
    // 45° and is cut to 30, while (-1, 0, 4) gives atan(-1/4) = -14.04° and passes unchanged.
    for (Case c : {Case{{1, 0, 1}, 30.0f}, Case{{-1, 0, 4}, -14.04f}, Case{{0, 0, 3}, 0.0f}}) {
        front.SetLocalRotation(Quat::identity());
        wheels->RotateWheels(c.velocity, 1.0f, 1.0f);
        // DeltaAngle folds the angle into the signed range, so a yaw read as 345.96 compares as
        // -14.04.
        EXPECT_NEAR(Mathf::DeltaAngle(0, front.localEulerAngles().y), c.frontYaw, 0.1f);
        EXPECT_NEAR(Mathf::DeltaAngle(0, rear.localEulerAngles().y), -c.frontYaw, 0.1f);
    }
    // The steering cases rolled this wheel too, so the count has to start again from zero.
    front.SetLocalRotation(Quat::identity());
    // The fourth call reaches 60 and keeps it; the fifth would make 75, so it starts over and ends
    // at 15.
    for (float expected : {15.0f, 30.0f, 45.0f, 60.0f, 15.0f}) {
        wheels->RotateWheels(Vec3::forward(), 1.0f, 1.0f);
        EXPECT_NEAR(front.localEulerAngles().x, expected, 0.1f) << "rolls 15° a call and restarts past 60°";
    }
    // The window dies with this test body while the engine belongs to the fixture and outlives it,
    // so the render system must drop its pointer first.
    engine().System<RenderSystem>().SetWindow(nullptr);
}

}  // namespace
}  // namespace gy::test
