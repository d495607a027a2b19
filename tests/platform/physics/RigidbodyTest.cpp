#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace gy::test {
namespace {

class WallTest : public PhysicsTest {
protected:
    // A long wall whose face is at x = 2.
    WallTest() { Box("Wall", {2.5f, 0, 0}, {1, 2, 40}); }
};

TEST_F(WallTest, ABodyDrivenHeadOnStopsAtTheWall) {
    BoxCollider* car = Box("Car", {0, 0.3f, 0}, {1, 1, 1});
    Drive(car, {4, 0, 0});
    Advance(2.0f);
    const Vec3 p = car->transform().position();
    EXPECT_NEAR(p.x, 1.5f, 0.05f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.y, 0.3f);  // heights are the scene's
    EXPECT_LT(car->attachedRigidbody()->velocity().magnitude(), 0.1f);
}

TEST_F(WallTest, ABodyDrivenDiagonallySlidesAlongTheWall) {
    BoxCollider* car = Box("Car", {0, 0, 0}, {1, 1, 1});
    Drive(car, {3, 0, 3});
    Advance(2.0f);
    const Vec3 p = car->transform().position();
    EXPECT_NEAR(p.x, 1.5f, 0.05f);
    EXPECT_GT(p.z, 5.5f);  // kept most of its 6 units along the wall
    const Vec3 v = car->attachedRigidbody()->velocity();
    EXPECT_NEAR(v.x, 0.0f, 0.1f);
    EXPECT_NEAR(v.z, 3.0f, 0.1f);
}

TEST_F(WallTest, AWallMovedByCodeBlocksWhereItNowIs) {
    BoxCollider* car = Box("Car", {0, 0, 0}, {1, 1, 1});
    Drive(car, {0, 0, 4});
    BoxCollider* gate = Box("Gate", {0, 0, 20}, {4, 1, 1});
    Frames(1);
    gate->transform().SetPosition({0, 0, 3});  // as a tween would
    Advance(2.0f);
    EXPECT_NEAR(car->transform().position().z, 2.0f, 0.05f);
}

TEST_F(WallTest, ABodyAsleepWakesWhenDrivenOrMovedAndStillMeetsTheWall) {
    BoxCollider* car = Box("Car", {0, 0, 0}, {1, 1, 1});
    Rigidbody* body = Body(car);
    Advance(1.0f);  // at rest long enough to fall asleep: the world is not stepped meanwhile
    car->transform().SetPosition({0, 0, 3});
    Advance(0.5f);
    EXPECT_EQ(car->transform().position().z, 3.0f);
    Advance(1.0f);
    body->SetVelocity({4, 0, 0});
    Advance(1.0f);
    EXPECT_NEAR(car->transform().position().x, 1.5f, 0.05f);
    EXPECT_NEAR(car->transform().position().z, 3.0f, 1e-3f);
}

TEST_F(PhysicsTest, VelocityStaysOnTheGroundAndKinematicBodiesPassThroughWalls) {
    Box("Wall", {2.5f, 0, 0}, {1, 2, 40});
    Rigidbody* body = Body(Box("Forklift", {0, 0, 0}, {1, 1, 1}), true);
    body->SetVelocity({4, 9, 0});
    EXPECT_EQ(body->velocity(), (Vec3{4, 0, 0}));
    Advance(1.0f);
    EXPECT_NEAR(body->transform().position().x, 4.0f, 0.1f);
}

TEST_F(PhysicsTest, BodiesFollowTheirTransformAndKeepItsRotation) {
    BoxCollider* car = Box("Car", {0, 0, 0}, {2, 1, 0.5f});
    Rigidbody* body = Body(car);
    Frames(1);
    // Turned a quarter round by code, the long side now lies along Z: a ray along Z hits it sooner.
    car->transform().SetRotation(Quat::Euler(0, 90, 0));
    body->SetVelocity({1, 0, 0});
    Frames(2);
    EXPECT_EQ(car->transform().rotation(), Quat::Euler(0, 90, 0));
    auto hit = Physics::Raycast({car->transform().position().x, 0, -3}, Vec3::forward(), 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, CollidersOnChildrenMoveWithTheirBody) {
    GameObject* car = GameObject::Create("Car");
    Rigidbody* body = car->AddComponent<Rigidbody>();
    GameObject* bumper = GameObject::Create("Bumper", &car->transform());
    bumper->transform().SetLocalPosition({0, 0, 1});
    auto* shape = bumper->AddComponent<BoxCollider>();
    EXPECT_EQ(shape->attachedRigidbody(), body);
    body->SetVelocity({2, 0, 0});
    Advance(1.0f);
    auto hit = Physics::Raycast({0, 0, 1}, Vec3::right(), 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 1.5f, 0.05f);

    // Without its body the collider stays where it is, static.
    body->SetEnabled(false);
    EXPECT_EQ(shape->attachedRigidbody(), nullptr);
    Advance(0.5f);
    EXPECT_NEAR(Physics::Raycast({0, 0, 1}, Vec3::right(), 10.0f)->point.x, 1.5f, 0.05f);
}

// A body that carries only triggers stays out of the stepped world; it must still move, and come to rest, as
// a twin carrying a solid collider does in the world: bit for bit, or outcomes drift.
struct FreeBodyCase {
    const char* name;
    bool kinematic;
    float speed;   // along X; 200 goes further in a step than the world lets anything go
    bool settles;  // slower than the world's sleep tolerance: it falls asleep, and its velocity drops to 0
};

class FreeBodyTest : public PhysicsTest, public testing::WithParamInterface<FreeBodyCase> {};

TEST_P(FreeBodyTest, MovesAndSleepsExactlyAsABodyInTheWorld) {
    const FreeBodyCase& c = GetParam();
    Rigidbody* solid = Body(Box("Solid", {0, 0, 10}, {1, 1, 1}), c.kinematic);
    Rigidbody* free = Body(Box("Free", {0, 0, 0}, {1, 1, 1}, true), c.kinematic);
    for (Rigidbody* body : {solid, free}) body->SetVelocity({c.speed, 0, 0});
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 40) {
            // Moved by code: both wake, and go on from there.
            for (Rigidbody* body : {solid, free}) body->transform().Translate({0.25f, 0, 0});
        }
        Frames(1);
        ASSERT_EQ(free->transform().position().x, solid->transform().position().x) << "frame " << frame;
        ASSERT_EQ(free->velocity(), solid->velocity()) << "frame " << frame;
    }
    EXPECT_EQ(free->velocity().x == 0.0f, c.settles);
    EXPECT_GT(free->transform().position().x, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeBodyTest,
                         testing::Values(FreeBodyCase{"Kinematic", true, 3.0f, false},
                                         FreeBodyCase{"Dynamic", false, 3.0f, false},
                                         FreeBodyCase{"FasterThanAStepAllows", true, 200.0f, false},
                                         FreeBodyCase{"Creeping", true, 0.005f, true},
                                         FreeBodyCase{"CreepingDynamic", false, 0.005f, true}),
                         [](const testing::TestParamInfo<FreeBodyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gy::test
