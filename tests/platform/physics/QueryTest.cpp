#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "PhysicsScene.h"
#include "platform/core/Log.h"
#include "platform/physics/NearBoxes.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

namespace gy::test {
namespace {

TEST_F(PhysicsTest, RayReachesExactlyItsLength) {
    struct Case {
        float gap;  // from the ray's start to the collider's near face
        bool hit;
    };
    for (Case c : {Case{0.69f, true}, Case{0.71f, false}}) {
        SCOPED_TRACE(c.gap);
        BoxCollider* box = Box("Item", {c.gap + 0.25f, 0, 0}, {0.5f, 0.5f, 0.5f});
        Frames(1);
        auto hit = Physics::Raycast({0, 0.2f, 0}, Vec3::right(), 0.7f);
        ASSERT_EQ(hit.has_value(), c.hit);
        if (hit) {
            EXPECT_EQ(hit->collider, box);
            EXPECT_NEAR(hit->distance, c.gap, 1e-4f);
            EXPECT_NEAR(hit->point.x, c.gap, 1e-4f);
            EXPECT_FLOAT_EQ(hit->point.y, 0.2f);
            EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
        }
        Destroy(&box->gameObject());
        Frames(1);
    }
}

TEST_F(PhysicsTest, RayGivesTheNearestAndSkipsTheOneItStartsIn) {
    Box("Self", {0, 0, 0}, {1, 1, 1});
    Ball("Far", {5, 0, 0}, 0.5f);
    Ball("Near", {0, 0, 3}, 0.5f);
    Frames(1);
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2});  // length of the direction does not matter
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::up(), 10.0f));  // straight up meets nothing on the plane
}

TEST_F(PhysicsTest, QueriesKeepToTheMaskAndTheTriggerFlag) {
    PhysicsLayers::Define(8, "ConveyorItem");
    BoxCollider* zone = Box("Zone", {1, 0, 0}, {0.5f, 1, 2}, true);
    BoxCollider* item = Box("Item", {2, 0, 0}, {0.5f, 1, 2});
    item->gameObject().SetLayer(PhysicsLayers::NameToLayer("ConveyorItem"));
    BoxCollider* ignored = Box("Ignored", {3, 0, 0}, {0.5f, 1, 2});
    ignored->gameObject().SetLayer(PhysicsLayers::kIgnoreRaycast);
    Frames(1);

    const LayerMask items = LayerMask::GetMask({"ConveyorItem"});
    struct Case {
        const char* name;
        LayerMask mask;
        bool triggers;
        Collider* rayHits;
        int overlaps;  // of the three, in a capsule that covers them all
    };
    const Case cases[] = {
        {"everything", LayerMask::All(), true, zone, 3},
        {"default ray layers", LayerMask::DefaultRaycastLayers(), true, zone, 2},
        {"no triggers", LayerMask::All(), false, item, 2},
        {"item layer", items, true, item, 1},
        {"default layer without triggers", LayerMask::GetMask({"Default"}), false, nullptr, 0},
        {"ignore raycast", LayerMask{1u << PhysicsLayers::kIgnoreRaycast}, true, ignored, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = Physics::Raycast({0, 0, 0}, Vec3::right(), 10.0f, c.mask, c.triggers);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.rayHits);
        std::array<Collider*, 4> found{};
        EXPECT_EQ(Physics::OverlapCapsule({2, 0, 0}, {2, 20, 0}, 1.5f, found, c.mask, c.triggers),
                  c.overlaps);
    }
}

TEST_F(PhysicsTest, AFanOfRaysGivesTheFirstHitEachRayWouldGiveOnItsOwn) {
    // A yard of boxes and balls, turned, some triggers, some on another layer, some carried by bodies: packed
    // tight enough that long fans pass more colliders than a fan gathers, and fall back to a walk for each
    // ray.
    PhysicsLayers::Define(8, "ConveyorItem");
    for (int i = 0; i < 64; ++i) {
        const Vec3 at{0.4f * static_cast<float>(i % 8), 0, 0.4f * static_cast<float>(i / 8)};
        Collider* made =
            i % 3 == 0 ? static_cast<Collider*>(Ball("Ball " + std::to_string(i), at, 0.15f, i % 4 == 0))
                       : Box("Box " + std::to_string(i), at, {0.25f, 1, 0.15f + 0.04f * (i % 5)}, i % 4 == 0);
        made->transform().SetRotation(Quat::Euler(0, 17.0f * static_cast<float>(i), 0));
        if (i % 5 == 0) made->gameObject().SetLayer(8);
        if (i % 7 == 0) Body(made, true);
    }
    Frames(1);
    struct Fan {
        float length;
        LayerMask mask;
        bool triggers;
    };
    const Fan fans[] = {{0.85f, LayerMask::All(), false},
                        {0.85f, LayerMask::All(), true},
                        {0.85f, LayerMask::GetMask({"ConveyorItem"}), true},
                        {3.0f, LayerMask::All(), false}};
    for (const Fan& fan : fans) {
        for (int step = 0; step < 60; ++step) {
            const Vec3 origin{-0.3f + 0.05f * static_cast<float>(step), 0.2f,
                              -0.2f + 0.045f * static_cast<float>(step)};
            const Quat turn = Quat::Euler(0, 29.0f * static_cast<float>(step), 0);
            const Vec3 ahead = turn * Vec3::forward();
            const Vec3 right = turn * Vec3::right();
            std::array<Physics::Ray, 5> rays;
            for (std::size_t r = 0; r < rays.size(); ++r)
                rays[r] = {origin + right * (0.25f * static_cast<float>(r) - 0.5f), ahead, fan.length};
            std::optional<RaycastHit> alone;
            for (const Physics::Ray& ray : rays) {
                if ((alone = Physics::Raycast(ray.origin, ray.direction, ray.maxDistance, fan.mask,
                                              fan.triggers)))
                    break;
            }
            const std::optional<RaycastHit> together = Physics::RaycastFirst(rays, fan.mask, fan.triggers);
            SCOPED_TRACE(testing::Message() << "length " << fan.length << ", step " << step);
            ASSERT_EQ(together.has_value(), alone.has_value());
            if (!alone) continue;
            EXPECT_EQ(together->collider, alone->collider);
            EXPECT_EQ(together->distance, alone->distance);  // the same bits, not merely near
            EXPECT_EQ(together->normal, alone->normal);
            EXPECT_EQ(together->point, alone->point);
        }
    }
    EXPECT_FALSE(
        Physics::RaycastFirst(std::array<Physics::Ray, 1>{{{{}, Vec3::up(), 5.0f}}}, LayerMask::All()));
}

TEST_F(PhysicsTest, AnyHitTriesTheLikelyOneButNeverTrustsItBeyondWhatTheRayStillMeets) {
    PhysicsLayers::Define(8, "ConveyorItem");
    const LayerMask items = LayerMask::GetMask({"ConveyorItem"});
    struct Case {
        const char* name;
        void (*change)(BoxCollider& likely);
        bool triggers;
        const char* met;  // what the ray then meets, "" for nothing
    };
    const Case cases[] = {
        {"unchanged", [](BoxCollider&) {}, true, "Likely"},
        {"moved out of the ray",
         [](BoxCollider& b) {
             b.transform().SetPosition({0.5f, 0, 3});
         },
         true, ""},
        {"moved beyond the ray's end",
         [](BoxCollider& b) {
             b.transform().SetPosition({1.5f, 0, 0});
         },
         true, ""},
        {"disabled", [](BoxCollider& b) { b.SetEnabled(false); }, true, ""},
        {"off the mask", [](BoxCollider& b) { b.gameObject().SetLayer(0); }, true, ""},
        {"a trigger while triggers are skipped", [](BoxCollider& b) { b.SetTrigger(true); }, false, ""},
        {"a trigger while triggers count", [](BoxCollider& b) { b.SetTrigger(true); }, true, "Likely"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* likely = Box("Likely", {0.5f, 0, 0}, {0.2f, 1, 0.2f});
        likely->gameObject().SetLayer(8);
        BoxCollider* beside = Box("Beside", {0.5f, 0, 1}, {0.2f, 1, 0.2f});  // never in the ray
        beside->gameObject().SetLayer(8);
        Frames(1);
        // What is kept round the ray from before the change must not hide it.
        NearBoxes near;
        Physics::RaycastAny({0, 0, 0}, Vec3::right(), 0.7f, items, c.triggers, nullptr, &near);
        c.change(*likely);
        Frames(1);
        auto nearest = Physics::Raycast({0, 0, 0}, Vec3::right(), 0.7f, items, c.triggers);
        for (const Collider* tried :
             {static_cast<const Collider*>(likely), static_cast<const Collider*>(beside),
              static_cast<const Collider*>(nullptr)}) {
            for (NearBoxes* kept : {static_cast<NearBoxes*>(nullptr), &near}) {
                Collider* met =
                    Physics::RaycastAny({0, 0, 0}, Vec3::right(), 0.7f, items, c.triggers, tried, kept);
                EXPECT_EQ(met ? met->gameObject().name() : "", c.met);
                EXPECT_EQ(met != nullptr, nearest.has_value());
            }
        }
        Destroy(&likely->gameObject());
        Destroy(&beside->gameObject());
        Frames(1);
    }
}

TEST_F(PhysicsTest, AnyHitFromKeptSurroundingsFollowsMovesTheTreesDoNotRecord) {
    // A box that steps across the ray and back, mostly within the box it is filed under, and a ray cast from
    // the same spot all along: no tree changes while the box stays inside its filed box, yet the answer does.
    BoxCollider* box = Box("Box", {0.5f, 0, 3}, {0.2f, 1, 0.2f});
    Frames(1);
    NearBoxes near;
    const float sideways[] = {0.0f, 0.05f, 0.15f, 0.3f, 0.5f, 0.9f, 1.6f, 0.5f, 0.2f, 0.05f, 0.0f, 0.12f};
    for (float z : sideways) {
        SCOPED_TRACE(z);
        box->transform().SetPosition({0.5f, 0, z});
        Frames(2);  // a physics step or two: the queries see the world as of the latest
        const bool inTheWay = Physics::Raycast({0, 0, 0}, Vec3::right(), 0.7f).has_value();
        EXPECT_EQ(inTheWay, z < 0.1f);
        EXPECT_EQ(Physics::RaycastAny({0, 0, 0}, Vec3::right(), 0.7f, LayerMask::DefaultRaycastLayers(), true,
                                      nullptr, &near) != nullptr,
                  inTheWay);
    }
}

TEST_F(PhysicsTest, RayTakesTheNearestOfSolidsAndTriggersAndFollowsAChangeOfKind) {
    BoxCollider* wall = Box("Wall", {2, 0, 0}, {0.5f, 1, 2});
    BoxCollider* zone = Box("Zone", {4, 0, 0}, {0.5f, 1, 2}, true);
    Frames(1);
    auto nearest = [] {
        auto hit = Physics::Raycast({0, 0, 0}, Vec3::right(), 10.0f, LayerMask::All(), true);
        return hit ? hit->collider->gameObject().name() : std::string("nothing");
    };
    EXPECT_EQ(nearest(), "Wall");  // a trigger behind a solid stays hidden
    wall->SetTrigger(true);
    zone->SetTrigger(false);
    EXPECT_EQ(nearest(), "Wall");
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vec3::right(), 10.0f, LayerMask::All(), false)->collider, zone);
    wall->SetEnabled(false);
    EXPECT_EQ(nearest(), "Zone");
}

TEST_F(PhysicsTest, QueriesFindBodiesWhereTheStepsMovedThem) {
    BoxCollider* cart = Box("Cart", {0, 0, 2}, {0.5f, 1, 0.5f});
    Drive(cart, {5, 0, 0});  // 10 m in the 2 s below: far out of any margin round where it began
    BoxCollider* probe = Box("Probe", {8, 0, 2}, {0.2f, 1, 0.2f}, true);
    TriggerLog* heard = Listen(probe);
    Frames(1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vec3::forward(), 5.0f));
    Frames(120);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::forward(), 5.0f));
    const float x = cart->transform().position().x;
    EXPECT_TRUE(Physics::Raycast({x, 0, 0}, Vec3::forward(), 5.0f));
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"enter Cart", "exit Cart"}));
}

TEST_F(PhysicsTest, OverlapKeepsTheNearestInOrderWhenTheBufferIsFull) {
    // Made far to near, so that neither the order of making nor the trees' order is the order of distance.
    for (int i = 14; i >= 0; --i)
        Ball("Money " + std::to_string(i), {0.1f * static_cast<float>(i), 0, 0}, 0.2f, true);
    Ball("Money mirror 3", {-0.1f * 3.0f, 0, 0}, 0.2f, true);  // as near as "Money 3", and made after it
    Ball("OutOfReach", {10, 0, 0}, 0.2f);
    Frames(1);
    std::array<Collider*, 10> small{};
    ASSERT_EQ(Physics::OverlapCapsule({0, 0, 0}, {0, 20, 0}, 3.0f, small), 10);
    std::vector<std::string> kept;
    for (Collider* c : small) kept.push_back(c->gameObject().name());
    EXPECT_EQ(kept, (std::vector<std::string>{"Money 0", "Money 1", "Money 2", "Money 3", "Money mirror 3",
                                              "Money 4", "Money 5", "Money 6", "Money 7", "Money 8"}));
    std::array<Collider*, 20> large{};
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 0}, {0, 20, 0}, 3.0f, large), 16);
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 0}, {0, 20, 0}, 3.0f, std::span<Collider*>{}), 0);
}

TEST_F(PhysicsTest, OverlapCapsuleEdgesAndTiltedCapsules) {
    Ball("Ball", {3, 0, 0}, 0.5f);
    Frames(1);
    std::array<Collider*, 2> found{};
    struct Case {
        Vec3 bottom, top;
        float radius;
        int count;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 5, 0}, 2.55f, 1},  // just reaches the ball's edge at 2.5
        {{0, 0, 0}, {0, 5, 0}, 2.45f, 0},
        {{0, 0, 0}, {6, 0, 0}, 0.1f, 1},   // lying down, through the ball
        {{0, 0, 1}, {6, 0, 1}, 0.45f, 0},  // lying down, passing beside it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics::OverlapCapsule(c.bottom, c.top, c.radius, found), c.count) << c.radius;
    }
}

TEST_F(PhysicsTest, QueriesSeeCollidersMovedByCodeAndIgnoreDisabledOnes) {
    BoxCollider* box = Box("Gate", {1, 0, 0}, {0.5f, 1, 0.5f});
    Frames(1);
    box->transform().SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::right(), 3.0f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vec3::forward(), 10.0f));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::forward(), 10.0f));
}

// A turn by code and a later move by code, each on its own: the move keeps the turned footprint, for a
// static wall as for a wall on a body.
TEST_F(PhysicsTest, CollidersTurnedThenMovedByCodeKeepTheTurn) {
    for (const bool onBody : {false, true}) {
        SCOPED_TRACE(onBody);
        BoxCollider* wall = Box("Wall", {0, 0, 3}, {4, 1, 0.2f});  // long along x, thin along z
        if (onBody) Body(wall, true);
        Frames(2);
        auto reachAlongZ = [](float x) {
            auto hit = Physics::Raycast({x, 0, 0}, Vec3::forward(), 10.0f);
            return hit ? hit->distance : -1.0f;
        };
        EXPECT_NEAR(reachAlongZ(1.5f), 2.9f, 1e-4f);

        wall->transform().SetRotation(Quat::Euler({0, 90, 0}));  // now long along z, thin along x
        Frames(2);
        EXPECT_FLOAT_EQ(reachAlongZ(1.5f), -1.0f);
        EXPECT_NEAR(reachAlongZ(0.0f), 1.0f, 1e-4f);

        wall->transform().SetPosition({2, 0, 3});  // the turn stays as it was
        Frames(2);
        EXPECT_FLOAT_EQ(reachAlongZ(0.0f), -1.0f);
        EXPECT_NEAR(reachAlongZ(2.0f), 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(reachAlongZ(3.5f), -1.0f);
        Destroy(&wall->gameObject());
        Frames(2);
    }
}

TEST_F(PhysicsTest, UnknownLayerNamesAddNothing) {
    LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Nope", "Default"}).value, 1u);
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_EQ(PhysicsLayers::NameToLayer("Nope"), -1);
    EXPECT_EQ(PhysicsLayers::LayerToName(40), "");
}

}  // namespace
}  // namespace gy::test
