#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider.h"

namespace gy::test {
namespace {

using Heard = std::vector<std::string>;

Heard Sorted(Heard heard) {
    std::sort(heard.begin(), heard.end());
    return heard;
}

struct PassCase {
    const char* name;
    bool kinematic;
    bool carTrigger;  // the moving collider is itself a trigger
};

class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPassTest, ABodyPassingThroughATriggerEntersOnceThenExitsOnce) {
    const PassCase& c = GetParam();
    TriggerLog* zone = Listen(Box("Zone", {0, 0, 0}, {1, 1, 1}, true));
    BoxCollider* carBox = Box("Car", {-3, 0, 0}, {0.5f, 1, 0.5f}, c.carTrigger);
    Drive(carBox, {5, 0, 0}, c.kinematic);
    TriggerLog* car = Listen(carBox);

    Advance(0.4f);  // front edge at -0.75: not there yet
    EXPECT_TRUE(zone->heard.empty());
    Advance(0.3f);  // centre near 0.5: inside
    EXPECT_EQ(zone->heard, Heard{"enter Car"});
    EXPECT_EQ(car->heard, Heard{"enter Zone"});
    Advance(1.0f);  // well past
    EXPECT_EQ(zone->heard, (Heard{"enter Car", "exit Car"}));
    EXPECT_EQ(car->heard, (Heard{"enter Zone", "exit Zone"}));
}

INSTANTIATE_TEST_SUITE_P(Bodies, TriggerPassTest,
                         ::testing::Values(PassCase{"Dynamic", false, false}, PassCase{"Kinematic", true, false},
                                           PassCase{"KinematicTrigger", true, true},
                                           PassCase{"DynamicTrigger", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only what moved is searched for trigger pairs: a body at rest keeps its pairs from step to step, and a
// zone that code moves, or grows, through its parent is searched from the zone's side.
TEST_F(PhysicsTest, ZonesMovedOrScaledThroughTheirParentReachBodiesAtRest) {
    GameObject* rig = GameObject::Create("Rig");
    BoxCollider* zoneBox = Box("Zone", {-3, 0, 0}, {1, 1, 1}, true);
    zoneBox->transform().SetParent(&rig->transform());
    TriggerLog* zone = Listen(zoneBox);
    Rigidbody* resting = Body(Box("Resting", {0, 0, 0}, {0.5f, 1, 0.5f}));
    Body(Box("Idle", {0, 0, 3}, {0.5f, 1, 0.5f}), true);
    TriggerLog* restingLog = Listen(resting->GetComponent<BoxCollider>());
    Frames(5);
    EXPECT_TRUE(zone->heard.empty());

    rig->transform().SetPosition({3, 0, 0});  // the zone now sits on the resting body
    Frames(30);
    EXPECT_EQ(zone->heard, Heard{"enter Resting"}) << "entered once, and kept while neither moves";
    EXPECT_EQ(restingLog->heard, Heard{"enter Zone"});

    rig->transform().SetLocalScale({1, 1, 8});  // stretched along z over the idle body too
    Frames(2);
    EXPECT_EQ(zone->heard, (Heard{"enter Resting", "enter Idle"}));

    rig->transform().SetPosition({9, 0, 0});
    Frames(2);
    EXPECT_EQ(Sorted(zone->heard), Sorted({"enter Idle", "enter Resting", "exit Idle", "exit Resting"}));
}

// Pairs that stand still are carried over from step to step while, in the same steps, other pairs of the
// same colliders begin and end: nobody at rest hears an exit, nor an enter twice.
TEST_F(PhysicsTest, PairsAtRestLastWhileOthersComeAndGo) {
    TriggerLog* zone = Listen(Box("Zone", {0, 0, 0}, {4, 1, 4}, true));
    TriggerLog* pad = Listen(Box("Pad", {0.5f, 0, 0}, {1, 1, 1}, true));
    BoxCollider* parkedBox = Box("Parked", {0.5f, 0, 0}, {0.5f, 1, 0.5f}, true);
    Body(parkedBox, true);  // a trigger at rest in both zones
    TriggerLog* parked = Listen(parkedBox);
    BoxCollider* carBox = Box("Car", {-4, 0, 0}, {0.5f, 1, 0.5f});
    Drive(carBox, {5, 0, 0}, true);  // through both zones and the parked trigger, and out again
    TriggerLog* car = Listen(carBox);

    Advance(2.0f);
    EXPECT_EQ(zone->heard, (Heard{"enter Parked", "enter Car", "exit Car"}));
    EXPECT_EQ(pad->heard, (Heard{"enter Parked", "enter Car", "exit Car"}));
    EXPECT_EQ(Sorted(parked->heard), Sorted({"enter Zone", "enter Pad", "enter Car", "exit Car"}));
    EXPECT_EQ(Sorted(car->heard),
              Sorted({"enter Zone", "enter Pad", "enter Parked", "exit Zone", "exit Pad", "exit Parked"}));
}

// A moving collider's search keeps what it found round it from step to step: a collider that appears, or is
// moved by code, in its way while it walks is met all the same.
TEST_F(PhysicsTest, AWalkerMeetsCollidersThatAppearOrMoveInItsWay) {
    enum class Change { Enable, MoveIn, Nudge };
    struct Case {
        Change change;
        bool walkerIsTrigger;  // else the obstacle is a trigger zone, not a solid post
        bool obstacleRests;    // on a body of its own, else static
    };
    for (const Case c : {Case{Change::Enable, false, false}, Case{Change::Enable, true, false},
                         Case{Change::MoveIn, false, false}, Case{Change::Nudge, false, false},
                         Case{Change::Enable, false, true}, Case{Change::MoveIn, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.change) * 4 + c.walkerIsTrigger * 2 + c.obstacleRests);
        // Ahead of the walker, or beside its way until nudged, or far off until moved in.
        const Vec3 start = c.change == Change::MoveIn ? Vec3{-0.25f, 0, 10} : Vec3{-0.25f, 0, 0.55f};
        const Vec3 inTheWay{-0.25f, 0, c.change == Change::Nudge ? 0.47f : 0.0f};
        BoxCollider* obstacle = Box("Obstacle", c.change == Change::Enable ? inTheWay : start,
                                    {0.5f, 1, 0.5f}, !c.walkerIsTrigger);
        // One of its kind far off, so that the obstacle's tree is not empty when the walker first searches.
        BoxCollider* bystander = Box("Bystander", {0, 0, -10}, {0.5f, 1, 0.5f}, !c.walkerIsTrigger);
        if (c.obstacleRests) {
            Body(obstacle, true);
            Body(bystander, true);
        }
        if (c.change == Change::Enable) obstacle->gameObject().SetActive(false);
        BoxCollider* walkerBox = Box("Walker", {-1, 0, 0}, {0.5f, 1, 0.5f}, c.walkerIsTrigger);
        Drive(walkerBox, {0.5f, 0, 0}, true);  // touches the obstacle's place after 0.5 s
        TriggerLog* walker = Listen(walkerBox);

        Advance(0.2f);
        if (c.change == Change::Enable) {
            obstacle->gameObject().SetActive(true);
        } else {
            obstacle->transform().SetPosition(inTheWay);
        }
        Advance(0.1f);
        EXPECT_TRUE(walker->heard.empty());
        Advance(0.5f);
        EXPECT_EQ(walker->heard, Heard{"enter Obstacle"});

        Destroy(&obstacle->gameObject());
        Destroy(&bystander->gameObject());
        Destroy(&walkerBox->gameObject());
        Frames(1);
    }
}

// A moving collider keeps the boxes round it from search to search; a tree that changed since keeps them
// good only where every change lay elsewhere. A zone refiled under another layer around a walker inside it
// stays touched, however many changes far off that layer's tree saw after it in the same step.
TEST_F(PhysicsTest, AZoneRefiledUnderAnotherLayerAroundAWalkerKeepsItsContact) {
    constexpr int kLayer = 5;
    for (const int farChanges : {0, 40}) {
        SCOPED_TRACE(farChanges);
        BoxCollider* zoneBox = Box("Zone", {0, 0, 0}, {6, 1, 6}, true);
        TriggerLog* zone = Listen(zoneBox);
        // Near the walker under the zone's next layer, so that layer's tree is one the walker keeps boxes of.
        BoxCollider* marker = Box("Marker", {0, 0, 1.2f}, {0.2f, 1, 0.2f}, true);
        marker->gameObject().SetLayer(kLayer);
        std::vector<BoxCollider*> farOff;
        for (int i = 0; i < farChanges; ++i) {
            farOff.push_back(Box("Far", {40.0f + static_cast<float>(i), 0, 40}, {0.5f, 1, 0.5f}, true));
            farOff.back()->gameObject().SetLayer(kLayer);
        }
        BoxCollider* walkerBox = Box("Walker", {-1, 0, 0}, {0.5f, 1, 0.5f});
        Drive(walkerBox, {0.2f, 0, 0}, true);
        TriggerLog* walker = Listen(walkerBox);
        Advance(0.2f);
        ASSERT_EQ(walker->heard, Heard{"enter Zone"});

        zoneBox->gameObject().SetLayer(kLayer);  // the zone itself stands still, so only the walker searches
        for (BoxCollider* far : farOff) far->gameObject().SetActive(false);
        Advance(0.3f);
        EXPECT_EQ(walker->heard, Heard{"enter Zone"}) << "no exit and no second enter";
        EXPECT_EQ(zone->heard, Heard{"enter Walker"});

        for (BoxCollider* far : farOff) Destroy(&far->gameObject());
        Destroy(&zoneBox->gameObject());
        Destroy(&marker->gameObject());
        Destroy(&walkerBox->gameObject());
        Frames(1);
    }
}

// More static zones moved by code at once than the world keeps surroundings for, some destroyed on the way:
// each zone still meets the resting post it passes over, and only that one.
TEST_F(PhysicsTest, ManyZonesMovedByCodeAtOnceEachMeetTheirPost) {
    constexpr int kZones = 40;
    std::vector<BoxCollider*> zones;
    std::vector<TriggerLog*> posts;
    for (int i = 0; i < kZones; ++i) {
        const float x = 2.0f * static_cast<float>(i);
        zones.push_back(Box("Zone" + std::to_string(i), {x, 0, -3}, {1, 1, 1}, true));
        BoxCollider* post = Box("Post" + std::to_string(i), {x, 0, 0}, {0.5f, 1, 0.5f});
        Body(post, true);
        posts.push_back(Listen(post));
    }
    for (int frame = 1; frame <= 60; ++frame) {
        for (BoxCollider* zone : zones) {
            if (zone) zone->transform().SetPosition(zone->transform().position() + Vec3{0, 0, 0.1f});
        }
        Frames(1);
        if (frame == 30) {  // every other zone is over its post, and goes
            for (int i = 0; i < kZones; i += 2) {
                Destroy(&zones[static_cast<std::size_t>(i)]->gameObject());
                zones[static_cast<std::size_t>(i)] = nullptr;
            }
        }
    }
    for (int i = 0; i < kZones; ++i) {
        const std::string zone = "Zone" + std::to_string(i);
        EXPECT_EQ(posts[static_cast<std::size_t>(i)]->heard, (Heard{"enter " + zone, "exit " + zone})) << i;
    }
}

TEST_F(PhysicsTest, EnterArrivesAfterTheStepThatMadeTheOverlap) {
    BoxCollider* zoneBox = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    Rigidbody* body = Body(Box("Car", {-3, 0, 0}, {0.5f, 1, 0.5f}));
    struct PositionAtEnter : Component {
        Transform* watched = nullptr;
        float x = 0;
        void OnTriggerEnter(Collider&) override { x = watched->position().x; }
    };
    auto* probe = zoneBox->gameObject().AddComponent<PositionAtEnter>();
    probe->watched = &body->transform();
    Frames(1);
    body->transform().SetPosition({0.2f, 0, 0});  // moved by code: pushed into the world before the next step
    Frames(2);
    EXPECT_FLOAT_EQ(probe->x, 0.2f);
}

TEST_F(PhysicsTest, DisablingOrDestroyingEndsContactsWithExits) {
    enum class End { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };
    for (End end : {End::DisableCollider, End::DeactivateObject, End::DestroyObject, End::DestroyCollider}) {
        SCOPED_TRACE(static_cast<int>(end));
        TriggerLog* zone = Listen(Box("Zone", {0, 0, 0}, {2, 1, 2}, true));
        BoxCollider* carBox = Box("Car", {0, 0, 0}, {0.5f, 1, 0.5f});
        Body(carBox, true);
        TriggerLog* car = Listen(carBox);
        Ref<GameObject> carObject = &carBox->gameObject();
        Frames(2);
        ASSERT_EQ(zone->heard, Heard{"enter Car"});

        switch (end) {
            case End::DisableCollider: carBox->SetEnabled(false); break;
            case End::DeactivateObject: carBox->gameObject().SetActive(false); break;
            case End::DestroyObject: Destroy(&carBox->gameObject()); break;
            case End::DestroyCollider: Destroy(carBox); break;
        }
        if (end == End::DisableCollider || end == End::DeactivateObject) {
            // At once, before the next step.
            EXPECT_EQ(zone->heard, (Heard{"enter Car", "exit Car"}));
            EXPECT_EQ(car->heard, (Heard{"enter Zone", "exit Zone"}));
        }
        Frames(3);
        EXPECT_EQ(zone->heard, (Heard{"enter Car", "exit Car"}));

        Destroy(&zone->gameObject());
        if (carObject) Destroy(carObject.get());
        Frames(1);
    }
}

TEST_F(PhysicsTest, ReenablingStartsTheContactAgain) {
    TriggerLog* zone = Listen(Box("Zone", {0, 0, 0}, {2, 1, 2}, true));
    BoxCollider* carBox = Box("Car", {0, 0, 0}, {0.5f, 1, 0.5f});
    Body(carBox);
    Frames(2);
    carBox->SetEnabled(false);
    carBox->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(zone->heard, (Heard{"enter Car", "exit Car", "enter Car"}));
}

TEST_F(PhysicsTest, TriggersNeedABodyOnOneSideAndNeverFireWithinOneBody) {
    TriggerLog* staticZone = Listen(Box("StaticZone", {0, 0, 0}, {2, 1, 2}, true));
    Box("Wall", {0, 0, 0}, {1, 1, 1});             // static solid inside a static trigger: nothing
    Listen(Box("OtherStaticZone", {0.5f, 0, 0}, {2, 1, 2}, true));

    // A body whose own trigger child overlaps its own solid collider hears only the static zones.
    BoxCollider* carBox = Box("Car", {10, 0, 0}, {1, 1, 1});
    Body(carBox, true);
    TriggerLog* car = Listen(carBox);
    GameObject* sensor = GameObject::Create("Sensor", &carBox->transform());
    auto* sensorShape = sensor->AddComponent<CapsuleCollider>();
    sensorShape->SetRadius(1.0f);
    sensorShape->SetTrigger(true);
    Frames(2);
    EXPECT_TRUE(staticZone->heard.empty());
    EXPECT_TRUE(car->heard.empty());
    EXPECT_EQ(sensorShape->attachedRigidbody(), carBox->attachedRigidbody());

    // The sensor tells the car's object too, since the car carries it.
    carBox->transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(Sorted(staticZone->heard), (Heard{"enter Car", "enter Sensor"}));
    // Twice each zone: once through the car's box, once through its sensor; and the sensor meets the wall.
    EXPECT_EQ(Sorted(car->heard), (Heard{"enter OtherStaticZone", "enter OtherStaticZone", "enter StaticZone",
                                         "enter StaticZone", "enter Wall"}));
}

TEST_F(PhysicsTest, ChangingIsTriggerAtRunTimeEndsOrStartsContacts) {
    TriggerLog* zone = Listen(Box("Zone", {0, 0, 0}, {2, 1, 2}, false));
    Body(Box("Car", {0, 0, 0}, {0.5f, 1, 0.5f}), true);
    Frames(2);
    EXPECT_TRUE(zone->heard.empty());
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    Frames(2);
    EXPECT_EQ(zone->heard, Heard{"enter Car"});
    zone->GetComponent<BoxCollider>()->SetTrigger(false);
    Frames(2);
    EXPECT_EQ(zone->heard, (Heard{"enter Car", "exit Car"}));
}

}  // namespace
}  // namespace gy::test
