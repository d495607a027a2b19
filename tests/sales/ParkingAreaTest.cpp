/*
 * Checks a parking area where new cars enter at point 0 and push the earlier ones back, with the
 * stage deciding how many points are in use. BuildArea wires a manager, an area and a recording
 * prompt together, and has to be called before the other helpers, which work on the area it
 * stores. Tests then park cars, pick or destroy some, and look at which car each point holds. The
 * later tests follow the stage itself: restored from saved preferences, offered through the
 * upgrade triggers, and raised with animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carrying/PlayerInsideTrigger.h"
#include "carrying/ResourceItem.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "sales/ParkPoint.h"
#include "sales/ParkingArea.h"
#include "sales/ParkingAreaManager.h"
#include "support/EngineTest.h"
#include "sales/RecordingPrompt.h"

namespace gy {
namespace {

class ParkingAreaTest : public test::EngineTest {
protected:
    ParkingAreaTest() { PhysicsLayers::Define(8, "ConveyorItem"); }

    // An area of 30 points one unit apart along +Z, `triggers` upgrade points and an outline rectangle,
    // registered under "p1" at level 2.
    ParkingArea* BuildArea(int triggers = 4) {
        // Calling this again in one test builds a second manager and area and points the fixture
        // at them; the earlier ones stay in the scene but are no longer reached through it.
        engine().BeginBuildBatch();
        auto* managerObject = GameObject::Create("ParkingAreaManager");
        manager = managerObject->AddComponent<ParkingAreaManager>();
        manager->parkingAreaUpgradePrompt = &prompt;
        area = GameObject::Create("Parking")->AddComponent<ParkingArea>();
        area->levelID = 2;
        // Thirty matches the capacity of the last stage, and point i stands at Z = i, so a test
        // can read a car's expected position off its point number.
        for (int i = 0; i < 30; ++i) {
            GameObject* point = GameObject::Create("Point", &area->transform());
            point->transform().SetLocalPosition(Vec3(0, 0, static_cast<float>(i)));
            area->parkPoints.push_back(point->AddComponent<ParkPoint>());
        }
        for (int i = 0; i < triggers; ++i) {
            GameObject* trigger = GameObject::Create("Expand", &area->transform());
            trigger->transform().SetLocalScale(Vec3::one() * ParkingArea::kTriggerScale);
            area->expandTriggers.push_back(trigger->AddComponent<PlayerInsideTrigger>());
        }
        GameObject* outline = GameObject::CreateWith<RectTransform>("Outline", &area->transform());
        area->dropableArea = static_cast<RectTransform*>(&outline->transform());
        // Half of the 500 width puts the right edge at 250, the value the upgrade test expects to
        // find unchanged when the left edge moves.
        area->dropableArea->SetSizeDelta({500, 300});
        // Has to happen inside the batch: the manager has applied the saved stages by the time
        // EndBuildBatch returns, and it finds the area through this entry.
        manager->parkingData.push_back({area, "p1"});
        engine().EndBuildBatch();
        return area;
    }

    ResourceItem* NewCar() { return GameObject::Create("Car")->AddComponent<ResourceItem>(); }

    // The returned cars run from oldest to newest, the reverse of the point order: after Park(3)
    // in an empty area, cars[2] is at point 0 and cars[0] at point 2. A refused car fails the test
    // but is still in the result.
    std::vector<ResourceItem*> Park(int count) {
        std::vector<ResourceItem*> cars;
        for (int i = 0; i < count; ++i) {
            cars.push_back(NewCar());
            EXPECT_TRUE(area->TryAddCar(cars.back()));
        }
        return cars;
    }

    // Null means the point is free. The index must be one of the area's points.
    ResourceItem* At(int point) const { return area->GetPoint(point)->item.get(); }

    test::RecordingPrompt prompt;
    ParkingAreaManager* manager = nullptr;
    ParkingArea* area = nullptr;
};

TEST_F(ParkingAreaTest, EachStageParksItsCapacityAndRefusesTheNextCar) {
    const struct {
        ConveyorStage stage;
        int capacity;
    } cases[] = {{ConveyorStage::Stage0, 9}, {ConveyorStage::Stage1, 15}, {ConveyorStage::Stage2, 21},
                 {ConveyorStage::Stage3, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        BuildArea();
        area->Setup(c.stage);
        std::vector<ResourceItem*> cars = Park(c.capacity);
        ResourceItem* extra = NewCar();
        EXPECT_FALSE(area->TryAddCar(extra));
        EXPECT_EQ(area->GetCarIndex(extra), -1);
        // Newest in front, oldest at the back; the refusal moved nobody.
        for (int i = 0; i < c.capacity; ++i) EXPECT_EQ(area->GetCarIndex(cars[static_cast<std::size_t>(i)]), c.capacity - 1 - i);
        // At 30 there is no further point to look at, since the area has just points 0 to 29.
        if (c.capacity < 30) {
            EXPECT_EQ(At(c.capacity), nullptr);
        }
    }
}

TEST_F(ParkingAreaTest, ACarDrivesOntoItsPointInATenthsOfASecondAndPushedCarsFollow) {
    BuildArea();
    ResourceItem* first = NewCar();
    first->transform().SetPosition(Vec3(5, 0, 0));
    area->TryAddCar(first);
    // Looks at the car in mid-drive: after 0.1 s it is still on its way, and after 0.35 s in all
    // it must have arrived. The second car then pushes it from point 0 to point 1, with the same
    // time allowed.
    Advance(0.1f);
    EXPECT_GT(Vec3::Distance(first->transform().position(), Vec3::zero()), 0.1f);
    Advance(0.25f);
    EXPECT_NEAR(Vec3::Distance(first->transform().position(), Vec3::zero()), 0.0f, 1e-4f);
    area->TryAddCar(NewCar());
    Advance(0.35f);
    EXPECT_NEAR(Vec3::Distance(first->transform().position(), Vec3(0, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(ParkingAreaTest, APickedMiddleCarLeavesAHoleThatTheNextCarClosesByPushingOnlyTheCarsInFront) {
    BuildArea();
    std::vector<ResourceItem*> abc = Park(3);
    ResourceItem *a = abc[0], *b = abc[1], *c = abc[2];
    ASSERT_EQ(At(0), c);
    ASSERT_EQ(At(1), b);
    ASSERT_EQ(At(2), a);

    b->SetCarPicked();
    EXPECT_EQ(At(1), nullptr);
    // The points now hold c, nothing, a. The new car takes point 0 and pushes c to point 1, where
    // the hole absorbs the push, so a stays on point 2.
    ResourceItem* d = NewCar();
    ASSERT_TRUE(area->TryAddCar(d));
    EXPECT_EQ(At(0), d);
    EXPECT_EQ(At(1), c);
    EXPECT_EQ(At(2), a);
    // The pick handler ran once and is gone: picking again changes nothing.
    b->SetCarPicked();
    EXPECT_EQ(At(1), c);
}

TEST_F(ParkingAreaTest, WhenTheFrontCarIsPickedTheNextCarTakesPointZeroAndNobodyMoves) {
    BuildArea();
    std::vector<ResourceItem*> cars = Park(3);
    // Lets the drives finish, so that cars[1] really stands at Z 1 when its position is compared
    // below.
    Advance(0.5f);
    // cars[2] is the newest and so at point 0. The hole is right at the entrance, which leaves
    // nothing to push.
    cars[2]->SetCarPicked();
    ResourceItem* next = NewCar();
    ASSERT_TRUE(area->TryAddCar(next));
    EXPECT_EQ(At(0), next);
    EXPECT_EQ(At(1), cars[1]);
    EXPECT_EQ(At(2), cars[0]);
    EXPECT_NEAR(Vec3::Distance(cars[1]->transform().position(), Vec3(0, 0, 1)), 0.0f, 1e-4f);
}

TEST_F(ParkingAreaTest, AFullAreaWithAHoleAtTheBackStillTakesACar) {
    BuildArea();
    std::vector<ResourceItem*> cars = Park(9);
    cars[0]->SetCarPicked();  // the oldest, on the last point in use
    // Picking freed point 8, so the remaining eight cars each shift back by one and cars[1] goes
    // from point 7 to 8. That fills all nine points again, and the next car is refused.
    EXPECT_TRUE(area->TryAddCar(NewCar()));
    EXPECT_EQ(At(8), cars[1]);
    EXPECT_FALSE(area->TryAddCar(NewCar()));
}

TEST_F(ParkingAreaTest, TheSaleWorkersTargetIsTheFrontmostWaitingCar) {
    BuildArea();
    EXPECT_EQ(area->GetParkingCarTransform(), nullptr);
    std::vector<ResourceItem*> cars = Park(2);
    // The target is the transform of the point, not of the car on it, so it does not depend on how
    // far the car has driven.
    EXPECT_EQ(area->GetParkingCarTransform(), &area->GetPoint(0)->transform());
    cars[1]->SetCarPicked();
    EXPECT_EQ(area->GetParkingCarTransform(), &area->GetPoint(1)->transform());
}

TEST_F(ParkingAreaTest, ADestroyedParkedCarFreesItsPoint) {
    BuildArea();
    std::vector<ResourceItem*> cars = Park(9);
    // The car goes without being picked, so no pick handler clears its point. With nine cars
    // parked the area was full, and the next one fits only if the point of a destroyed car counts
    // as free.
    Destroy(&cars[4]->gameObject());
    Frames(1);
    EXPECT_TRUE(area->TryAddCar(NewCar()));
}

TEST_F(ParkingAreaTest, TheManagerRestoresSavedStagesAtCreationAndTheAreaShowsThem) {
    // Must be saved before BuildArea, because the manager reads it while the scene is being
    // created. The key is the prefix followed by the id the area is registered under.
    PlayerPrefs::SetInt("parking_capacity" + std::string("p1"), 2);
    BuildArea();
    EXPECT_EQ(area->stage, ConveyorStage::Stage2);
    EXPECT_EQ(area->Capacity(), 21);
    // The trigger whose index equals the stage is the one shown: at Stage2 that is index 2, and
    // the other three are off.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(area->expandTriggers[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i == 2);
    EXPECT_FLOAT_EQ(ParkingArea::GetLeft(area->dropableArea), 90.0f);
    Frames(1);  // the area's own start applies the same stage again
    EXPECT_EQ(area->stage, ConveyorStage::Stage2);
}

TEST_F(ParkingAreaTest, TheActiveUpgradePointOpensAndClosesThePromptForItsArea) {
    BuildArea();
    PlayerInsideTrigger* trigger = area->expandTriggers[0];
    trigger->OnEnterTrigger.Raise();
    EXPECT_EQ(prompt.opened, 1);
    EXPECT_EQ(prompt.targetId, "p1");
    EXPECT_EQ(prompt.level, 2);
    trigger->OnExitTrigger.Raise();
    EXPECT_EQ(prompt.closed, 1);
    // Subscriptions follow the stage as well, so a trigger belonging to a later stage cannot open
    // the prompt yet.
    EXPECT_FALSE(area->expandTriggers[1]->OnEnterTrigger.HasSubscribers());

    // The area's id is looked up in parkingData when the trigger fires, not kept from when it was
    // wired, so emptying the list changes what the next prompt receives.
    manager->parkingData.clear();
    trigger->OnEnterTrigger.Raise();
    EXPECT_EQ(prompt.targetId, "");
    EXPECT_EQ(manager->GetMachineRef("p1"), nullptr);
}

TEST_F(ParkingAreaTest, ACapacityUpgradeRaisesTheCapacityAtOnceAndAnimatesTriggerAndOutline) {
    BuildArea();
    // Lets the area's own start run first, as it applies the current stage again and should not
    // fall into the middle of the upgrade.
    Frames(1);
    Park(9);
    area->SetNewStage(ConveyorStage::Stage1);
    EXPECT_EQ(area->Capacity(), 15);
    // The tenth car fits straight away, before any time has passed: capacity does not wait for the
    // animation.
    EXPECT_TRUE(area->TryAddCar(NewCar()));
    PlayerInsideTrigger* old = area->expandTriggers[0];
    PlayerInsideTrigger* next = area->expandTriggers[1];
    EXPECT_FALSE(old->OnEnterTrigger.HasSubscribers());
    EXPECT_TRUE(next->OnEnterTrigger.HasSubscribers());
    EXPECT_TRUE(next->gameObject().activeSelf());
    // The new trigger is switched on at scale zero and grows from there, while its subscription is
    // already in place.
    EXPECT_FLOAT_EQ(next->transform().localScale().x, 0.0f);

    Advance(0.25f);
    EXPECT_FLOAT_EQ(ParkingArea::GetLeft(area->dropableArea), 230.0f);  // still in its delay
    Advance(0.3f);
    EXPECT_FALSE(old->gameObject().activeSelf());
    EXPECT_LT(ParkingArea::GetLeft(area->dropableArea), 230.0f);
    Advance(0.5f);
    // Some 1.05 s after the upgrade the left edge has gone from 230 to 163. With the right edge
    // held at 250, the outline has widened from 20 to 87.
    EXPECT_NEAR(ParkingArea::GetLeft(area->dropableArea), 163.0f, 1e-3f);
    EXPECT_NEAR(next->transform().localScale().x, ParkingArea::kTriggerScale, 1e-3f);
    // The right edge stayed put while the left one moved.
    EXPECT_NEAR(ParkingArea::GetLeft(area->dropableArea) + area->dropableArea->sizeDelta().x, 250.0f, 1e-3f);
}

TEST_F(ParkingAreaTest, AtTheLastStageWithoutAFourthTriggerNoUpgradePointRemains) {
    // Three triggers have indexes 0 to 2, so Stage3 has no trigger of its own to show.
    BuildArea(3);
    Frames(1);
    area->SetNewStage(ConveyorStage::Stage1);
    area->SetNewStage(ConveyorStage::Stage2);
    area->SetNewStage(ConveyorStage::Stage3);
    // The three upgrades were made with no time between them, so their animations overlap; 1.5 s
    // is enough for the last one to finish.
    Advance(1.5f);
    for (PlayerInsideTrigger* trigger : area->expandTriggers) {
        EXPECT_FALSE(trigger->gameObject().activeSelf());
        EXPECT_FALSE(trigger->OnEnterTrigger.HasSubscribers());
    }
    EXPECT_EQ(area->Capacity(), 30);
}

}  // namespace
}  // namespace gy
