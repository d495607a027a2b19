/*
 * Builds short conveyor lines with one or two processing machines, steps the engine frame by frame
 * and checks what each machine does to the item it meets. The fixture can ride an item into the
 * first machine, time how long the item stays in process, and fit a machine with a press head
 * whose motion can be read back. Tests configure a line first, then add an item or extra parts,
 * then advance time and look at the item, its vehicle model and the line. State is sampled once
 * per frame, so measured times carry a tolerance in frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ConveyorLineFixture.h"
#include "frame/Timer.h"
#include "platform/core/Time.h"
#include "platform/render/MeshFactory.h"
#include "platform/tween/TransformTweens.h"
#include "production/PressMachineAnimation.h"
#include "production/WashingMachineAnimation.h"
#include "progression/ConveyorBeltUpgradeDat.h"

namespace gy {
namespace {

// Length of one simulated frame, used to state time tolerances. A change is noticed only after the
// frame in which it happened, hence margins such as 1.5 frames.
constexpr float kFrame = 1.0f / 60.0f;

// The list is taken by value and moved in; the other options keep their defaults.
test::LineOptions Machines(std::vector<ProcessingMachineType> machines) {
    test::LineOptions options;
    options.machines = std::move(machines);
    return options;
}

class MachineTest : public test::ConveyorLineTest {
protected:
    // Rides one box into the line's first machine and through it; returns how long it was held.
    float RideThroughFirstMachine(test::TestLine& line, ResourceItem* item) {
        // A pause of 100 s between requests outlasts the 10 s this loop can run, so the line draws
        // no other box from the zone during the ride.
        line.controller->itemRequestTime = 100.0f;
        line.controller->AddItem(item);
        item->transform().SetPosition(line.nodes[0]->position());
        // Negative means that no hold has been seen yet. The function also returns -1 when the
        // item is never held, or not released within 600 frames, which fails a caller expecting a
        // positive time.
        float heldFrom = -1.0f;
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            // The first frame that finds the item in process starts the clock and records the
            // place. The frames after it must find the item at that same place until the hold
            // ends.
            if (item->IsProcess() && heldFrom < 0.0f) {
                heldFrom = Time::time();
                heldAt = item->transform().position();
            }
            if (heldFrom >= 0.0f && item->IsProcess()) {
                EXPECT_EQ(item->transform().position(), heldAt);
            }
            if (heldFrom >= 0.0f && !item->IsProcess()) return Time::time() - heldFrom;
        }
        return -1.0f;
    }

    // A press whose plate is blend shape 0 of its renderer, painted in the line's colour on slot 1.
    PressMachineAnimation* AddPress(ProcessMachine& machine) {
        test::BuildBatch batch;
        // The blend shape goes onto a copy, so the cube that the factory handed out keeps its own
        // shape.
        auto mesh = std::make_shared<Mesh>(*MeshFactory::Cube());
        // Vertices above y = 0 move down by 0.5 at full weight and the rest stay put, so only the
        // upper half of the cube is pressed.
        mesh->AddBlendShape("Press", [](Vec3 p) { return p.y > 0.0f ? Vec3{0.0f, -0.5f, 0.0f} : Vec3::zero(); });
        auto* renderer = machine.gameObject().AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->materials = {Material::Create("frame", Color::gray()), Material::Create("plain", Color::white())};
        auto* press = machine.gameObject().AddComponent<PressMachineAnimation>();
        press->skinnedMesh = renderer;
        // Slot 1 is listed for painting and slot 0 is not, which lets a test tell the painted slot
        // from one that must keep its material.
        press->matIndex = {1};
        return press;
    }

    // Where the item was when its hold was first seen; it means nothing before that.
    Vec3 heldAt;
};

TEST_F(MachineTest, EachMachineAdvancesTheModelOneStageAndHoldsForTheMachineTimeOfTheSpeedStage) {
    using Check = std::function<void(const Vehicle&)>;
    // One machine type, the speed stage to run it at, and the check of the vehicle after that
    // single machine has worked on it.
    struct Case {
        ProcessingMachineType type;
        ConveyorStage stage;
        Check model;
    };
    // Each row gets a line with just one machine, so the effects do not build on one another. That
    // is why the cube is still showing after Wheel: no press has worked on that item.
    const Case cases[] = {
        {ProcessingMachineType::Press, ConveyorStage::Stage0,
         [](const Vehicle& v) {
             EXPECT_FALSE(v.metalCube->activeSelf());
             EXPECT_TRUE(v.alVehicle->activeSelf());
         }},
        {ProcessingMachineType::Wheel, ConveyorStage::Stage1,
         [](const Vehicle& v) {
             EXPECT_TRUE(v.metalCube->activeSelf());
             for (GameObject* wheel : v.wheels) EXPECT_TRUE(wheel->activeSelf());
         }},
        {ProcessingMachineType::ScaleUp, ConveyorStage::Stage2,
         [](const Vehicle& v) { EXPECT_NEAR(v.scaleUpObject->localScale().y, v.maxYScale, 1e-4f); }},
        {ProcessingMachineType::Paint, ConveyorStage::Stage3,
         [](const Vehicle& v) {
             EXPECT_FALSE(v.alVehicle->activeSelf());
             EXPECT_TRUE(v.paintedVehicle->activeSelf());
         }},
        {ProcessingMachineType::Wash, ConveyorStage::Stage0,
         [](const Vehicle& v) {
             // Washing leaves the model as it arrived, with the cube showing and both vehicle
             // bodies hidden.
             EXPECT_TRUE(v.metalCube->activeSelf());
             EXPECT_FALSE(v.alVehicle->activeSelf());
             EXPECT_FALSE(v.paintedVehicle->activeSelf());
         }},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        test::LineOptions options;
        options.machines = {c.type};
        // The origin moves on by 20 for each case, giving x = 20, 40 and so on up to 100, which
        // keeps a line clear of those built earlier in the loop.
        options.origin = {x += 20.0f, 0.0f, 0.0f};
        test::TestLine line = BuildLine(options);
        // The stage is set before the item is added, because the length of the hold follows from
        // it.
        line.factory->SetSpeed(c.stage);
        ResourceItem* item = MakeItem(options.origin);
        const float held = RideThroughFirstMachine(line, item);
        const float machineTime = ConveyorBeltUpgradeDat::processingMachineSpeed[static_cast<std::size_t>(c.stage)];
        // Start and end of the hold are both read at frame boundaries, so the measured time may be
        // off by about a frame.
        EXPECT_NEAR(held, machineTime, 1.5f * kFrame);
        // The machine still names the item after letting it go; the end of a hold does not clear
        // this field.
        EXPECT_EQ(line.machines[0]->currentResourcesItem, item);
        Advance(0.7f);  // the stretch runs after its own delay
        c.model(*item->cargo->vehicle);
    }
}

TEST_F(MachineTest, MachineWithItsOwnBodyProcessesBodylessItemsAndIgnoresOtherBodies) {
    test::TestLine line = BuildLine(Machines({ProcessingMachineType::Paint}));
    {
        test::BuildBatch batch;
        // Triggers meet only where one side has a body: a machine with one sees items that have none.
        line.machines[0]->gameObject().AddComponent<Rigidbody>()->SetKinematic(true);
        // A body that carries no cargo, moved from z = 3 to z = -1 in 0.5 s. The wait of 0.6 s
        // covers the whole sweep, after which the machine must still have no current item.
        GameObject* stranger = GameObject::Create("Stranger");
        stranger->transform().SetPosition({0.0f, 0.0f, 3.0f});
        stranger->AddComponent<Rigidbody>();
        stranger->AddComponent<BoxCollider>();
        TweenMove(stranger->transform(), {0.0f, 0.0f, -1.0f}, 0.5f);
    }
    Advance(0.6f);
    EXPECT_EQ(line.machines[0]->currentResourcesItem, nullptr);
    ResourceItem* item = MakeItem({}, false);
    // 0.6 s is the machine time at stage 0, where the line starts. A normal hold here also shows
    // that the stranger left the machine able to work.
    EXPECT_NEAR(RideThroughFirstMachine(line, item), 0.6f, 1.5f * kFrame);
    EXPECT_TRUE(item->cargo->vehicle->paintedVehicle->activeSelf());
}

TEST_F(MachineTest, MachineThatDoesNotLockChangesTheModelButNeverStopsTheItem) {
    test::LineOptions options;
    options.machines = {ProcessingMachineType::Press};
    test::TestLine line = BuildLine(options);
    line.machines[0]->canLockResource = false;
    ResourceItem* item = MakeItem();
    line.controller->AddItem(item);
    // The jump onto the belt is over by 0.35 s, so the first position compared belongs to an item
    // already riding.
    Advance(0.35f);
    float lastZ = item->transform().position().z;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        EXPECT_FALSE(item->IsProcess());
        // The comparison is strict and made every frame, so even a stop of a single frame would be
        // caught.
        EXPECT_GT(item->transform().position().z, lastZ);
        lastZ = item->transform().position().z;
    }
    // At the stage 0 speed of 1.6 units per second these 60 frames cover about 1.6 units, which
    // clears 1.2 with room to spare.
    EXPECT_GT(lastZ, 1.2f);
    EXPECT_TRUE(item->cargo->vehicle->alVehicle->activeSelf());
}

TEST_F(MachineTest, ItemEnteringWhileAnotherIsHeldLeavesNeitherStuck) {
    test::LineOptions options;
    options.machines = {ProcessingMachineType::Wash};
    options.parkingPoints = 2;
    test::TestLine line = BuildLine(options);
    // A trigger longer than the queue spacing takes in the next box while the first is still held.
    line.machines[0]->GetComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 2.0f});
    // The second box is added 0.4 s after the first. A hold of a full second is long enough for it
    // to enter the trigger before the first is released.
    line.machines[0]->animationTime = 1.0f;
    line.controller->itemRequestTime = 100.0f;
    ResourceItem* first = MakeItem();
    ResourceItem* second = MakeItem();
    line.controller->AddItem(first);
    Advance(0.4f);
    line.controller->AddItem(second);
    Advance(0.8f);
    // Both must be in process at once here; without that overlap the checks below would prove
    // nothing about it.
    ASSERT_TRUE(first->IsProcess());
    ASSERT_TRUE(second->IsProcess());
    Advance(12.0f);
    EXPECT_TRUE(line.controller->beltObjects.empty());
    // An index of 0 or more means that the car has a parking point, so both items were released
    // and rode to the end.
    EXPECT_GE(line.parking->GetCarIndex(first), 0);
    EXPECT_GE(line.parking->GetCarIndex(second), 0);
}

TEST_F(MachineTest, IdleMotionRepeatsEveryTwoMachineTimesAndFollowsAStageChangeAtOnce) {
    test::LineOptions options;
    options.machines = {ProcessingMachineType::Press};
    test::TestLine line = BuildLine(options);
    PressMachineAnimation* press = AddPress(*line.machines[0]);
    engine().SetDrawsTheWorld(true);  // presses are counted by the head's motion, as a player sees it
    // The same key under which the machine registers its idle timer: the transform's instance id
    // followed by "anim". The two must be kept in step.
    const std::string timerId = std::to_string(line.machines[0]->transform().GetInstanceID()) + "anim";
    EXPECT_TRUE(Timer::IsFuncActive(timerId));

    // Counts the moments when the weight rises from zero, so a press lasting several frames counts
    // once. Each call starts with the head taken as up, so a window should not open in the middle
    // of a press.
    auto countPresses = [&](float seconds) {
        int presses = 0;
        bool down = false;
        // Stopping half a frame early in the loop below keeps rounding in the summed time from
        // adding an extra frame.
        const float end = Time::time() + seconds;
        while (Time::time() < end - kFrame / 2) {
            Frames(1);
            const bool nowDown = press->skinnedMesh->GetBlendShapeWeight(0) > 0.0f;
            if (nowDown && !down) ++presses;
            down = nowDown;
        }
        return presses;
    };
    // Stage 0: every 1.2 s; the last of these has ended by 5.5 s.
    EXPECT_EQ(countPresses(5.5f), 4);
    // Presses now fall at 0.4, 0.8, 1.2, 1.6 and 2.0 s, and the extra 0.05 s lets the fifth one
    // show. A timer still on the old 1.2 s period would give fewer.
    line.factory->SetSpeed(ConveyorStage::Stage3);  // 0.2 s holds: every 0.4 s from now on
    EXPECT_EQ(countPresses(2.05f), 5);
}

TEST_F(MachineTest, PressReplaysItsFullMotionEachTime) {
    test::TestLine line = BuildLine(Machines({ProcessingMachineType::Press}));
    PressMachineAnimation* press = AddPress(*line.machines[0]);
    line.machines[0]->SetAnimationTime(100.0f);  // keep the idle motion out of the way
    // The second round shows that a finished press can start again and reach full depth, not just
    // that the first one works.
    for (int round = 0; round < 2; ++round) {
        press->DoAnimation();
        Advance(0.15f);
        // The margin of 12 allows for the peak falling between two frames.
        EXPECT_NEAR(press->skinnedMesh->GetBlendShapeWeight(0), 100.0f, 12.0f) << "round " << round;
        Advance(0.2f);
        EXPECT_FLOAT_EQ(press->skinnedMesh->GetBlendShapeWeight(0), 0.0f) << "round " << round;
    }
}

TEST_F(MachineTest, LineStartPaintsEachMachinesSlotsInItsColour) {
    test::TestLine line = BuildLine(Machines({ProcessingMachineType::Press, ProcessingMachineType::Wash}));
    PressMachineAnimation* press = AddPress(*line.machines[0]);
    WashingMachineAnimation* wash;
    {
        test::BuildBatch batch;
        wash = line.machines[1]->gameObject().AddComponent<WashingMachineAnimation>();
        // Looping over the addresses of the two fields builds both brushes with the same code and
        // stores each transform in its own field.
        for (Transform** washer : {&wash->rightWasher, &wash->leftWasher}) {
            GameObject* brush = GameObject::Create("Brush", &line.machines[1]->transform());
            brush->AddComponent<MeshRenderer>(MeshFactory::Cylinder(), Material::Create("white", Color::white()));
            *washer = &brush->transform();
        }
        wash->washerMatIndex = {0};
    }
    // The painting happens as the line starts, so the press and brushes must be complete before
    // this frame runs.
    Frames(1);
    const std::shared_ptr<Material> blue = line.manager->GetCargoMat(CargoType::BLUE);
    EXPECT_EQ(press->skinnedMesh->materials[1], blue);
    EXPECT_NE(press->skinnedMesh->materials[0], blue);
    // One index list serves both washers, so slot 0 of each brush has to change.
    EXPECT_EQ(wash->RightWasherRnd()->materials[0], blue);
    EXPECT_EQ(wash->LeftWasherRnd()->materials[0], blue);
    EXPECT_EQ(line.zone->currentType, CargoType::BLUE);
}

}  // namespace
}  // namespace gy
