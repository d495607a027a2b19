/*
 * Tests the player against real scene components: the count label of its stack, the switch between
 * idle and runner mode, the saved upgrade stages, the picking up of parked cars and money, the
 * wait zone and the gate into a run. A test builds its rig with MakePlayer, changes the scene or
 * calls a component, and lets game time pass with Frames or Advance where the outcome needs it.
 * ZoneTest adds a trigger zone with counters on its signals, while PickUpProbe and RecordingGate
 * note the calls that reach them. Order matters throughout, since later steps of a test build on
 * the state left by earlier ones.
 */
#include <vector>

#include "CarryingScene.h"
#include "carrying/IPickUpReceiver.h"
#include "carrying/IRunnerGate.h"
#include "carrying/IdleCollider.h"
#include "carrying/PlayerInsideTrigger.h"
#include "carrying/PlayerStateCollision.h"
#include "progression/PlayerUtilities.h"
#include "ui/OVRScreenFade.h"

namespace gy::test {
namespace {

using PlayerTest = CarryingTest;

// One stack goes through all the cases in turn, so the counts run 1, 2, 3, 4 and then back to 0.
// Adding does not stop at the capacity of 3, which is how the case of 4 comes about; it must still
// read MAX.
TEST_F(PlayerTest, CountLabelHidesWhenEmptyAndSaysMaxExactlyWhenFull) {
    PlayerRig rig = MakePlayer();
    rig.stack->SetMaxCapacity(3);
    struct Case {
        int count;
        bool shown;
        // Null where the label is hidden, as its text is then of no interest and is not compared.
        const char* text;
    };
    const Case cases[] = {{1, true, "1"}, {2, true, "2"}, {3, true, "MAX"}, {4, true, "MAX"}, {0, false, nullptr}};
    for (const Case& c : cases) {
        while (rig.stack->BoxCount() < c.count) rig.stack->AddResourceItem(1, CargoType::YELLOW);
        while (rig.stack->BoxCount() > c.count) rig.stack->PopCargo(CargoType::YELLOW, false);
        EXPECT_EQ(BadgeShown(rig), c.shown) << c.count;
        if (c.text) {
            EXPECT_EQ(rig.count->text, c.text) << c.count;
        }
    }
}

TEST_F(PlayerTest, ModeSwitchTurnsTheIdlePartsOffAndTheLabelCatchesUpWhenShownAgain) {
    PlayerRig rig = MakePlayer();
    rig.player->SetState(PlayerState::Runner);
    EXPECT_TRUE(rig.player->IsEnterRunnerOnceTime);
    EXPECT_FALSE(rig.movement->enabled());
    EXPECT_FALSE(rig.player->IdleGame()->Collector()->enabled());
    EXPECT_FALSE(rig.player->IdleGame()->resourceItemCollector->enabled());
    EXPECT_FALSE(rig.joystick->gameObject().activeSelf());
    EXPECT_FALSE(rig.label->gameObject().activeSelf());

    // The label gets no chance to show this change while it is off, so the "2" expected below
    // proves that it is refreshed on being shown.
    rig.stack->AddResourceItem(2, CargoType::RED);  // while the label is hidden
    Hold({Key::W});
    rig.player->SetState(PlayerState::Idle);
    EXPECT_TRUE(rig.movement->enabled());
    EXPECT_TRUE(rig.joystick->gameObject().activeSelf());
    EXPECT_TRUE(BadgeShown(rig));
    EXPECT_EQ(rig.count->text, "2");
    // The state was Idle just before, so a refused value has to leave it there.
    rig.player->SetState(static_cast<PlayerState>(5));
    EXPECT_EQ(rig.player->CurrentState(), PlayerState::Idle) << "an unknown state is refused";
}

// The first case gives the plain rows for stages 3 and 4. In the second, speed stage 15 lies past
// the end and takes the last row, 40, while capacity stage -2 lies before the start and takes the
// first row, 10.
TEST_F(PlayerTest, SavedStagesOutsideTheTableUseItsNearestRow) {
    struct Case {
        int speedStage, capacityStage;
        float speed;
        int capacity;
    };
    for (Case c : {Case{3, 4, 29.5f, 18}, Case{15, -2, 40.0f, 10}}) {
        // The stages must be saved before the rig is built: nothing applies them again between
        // MakePlayer and the checks.
        PlayerUtilities::SetPlayerSpeedStage(c.speedStage);
        PlayerUtilities::SetPlayerCapacityStage(c.capacityStage);
        PlayerRig rig = MakePlayer();
        EXPECT_FLOAT_EQ(rig.movement->maxSpeed, c.speed);
        EXPECT_EQ(rig.stack->maxLimit, c.capacity);
        // The old player goes, and a frame passes, before the next round builds its own, so that
        // two players never share the scene.
        Destroy(&rig.player->gameObject());
        Frames(1);
    }
}

// Two of the four places are taken by boxes, so two of the five cars in reach are picked up and
// three stay parked.
TEST_F(PlayerTest, PicksUpOnlyAsManyParkedCarsAsTheStackHasRoomFor) {
    PlayerRig rig = MakePlayer();
    rig.stack->SetMaxCapacity(4);
    rig.stack->AddResourceItem(2, CargoType::BLUE);
    std::vector<ResourceItem*> cars;
    int picked = 0;
    for (int i = 0; i < 5; ++i) {
        // The cars stand at x = -2 to 2 in a row at z = 1.5. The outermost are sqrt(4 + 2.25) =
        // 2.5 from the origin, within the reach of 3.
        cars.push_back(ParkedCar(static_cast<CargoType>(i), {-2.0f + static_cast<float>(i), 0, 1.5f}));
        cars.back()->OnCarPicked.Add([&] { ++picked; });
    }
    ResourceItem* farAway = ParkedCar(CargoType::RED, {0, 0, 6});
    Frames(3);

    EXPECT_EQ(rig.stack->BoxCount(), 4);
    EXPECT_EQ(picked, 2);
    int stillParked = 0;
    for (ResourceItem* car : cars) stillParked += car->IsInPark() ? 1 : 0;
    EXPECT_EQ(stillParked, 3);
    EXPECT_TRUE(farAway->IsInPark());
    // Entries 0 and 1 are the blue boxes added by hand; the picked cars went on top, at 2 and 3.
    for (std::size_t i = 2; i < 4; ++i) {
        ResourceItem* car = rig.stack->StackList()[i];
        EXPECT_TRUE(car->CanMove());
        EXPECT_FLOAT_EQ(rig.stack->rotateAmountDic.at(car), 90.0f);
        // A stacked car is not made a child of the player. The stack moves it by its world pose,
        // so a parent would move it a second time.
        EXPECT_EQ(car->transform().parent(), nullptr);
    }
    // Four items are stacked, but the two boxes do not count as cars.
    EXPECT_EQ(rig.stack->GetCarCount(), 2);
}

TEST_F(PlayerTest, ReachIsMeasuredToTheCarsOwnColliderAndCarsThatLeftTheParkAreForgotten) {
    PlayerRig rig = MakePlayer();
    // Its middle beyond the 3 units of reach, its collider long enough to come into it: 12 at the item's
    // scale of 0.3 reaches to z = 2.7.
    ResourceItem* longCar = ParkedCar(CargoType::BLUE, {0, 0, 4.5f});
    static_cast<BoxCollider*>(longCar->col)->SetSize({1, 1, 12});
    // Out of reach by its own collider; a collider of some other part of it reaching in does not count.
    ResourceItem* farCar = ParkedCar(CargoType::ORANGE, {0, 0, -4.5f});
    GameObject* part = GameObject::Create("Part", &farCar->transform());
    // On this layer a search for conveyor items can come upon the part, so the car has to be
    // turned down because the collider is not its own.
    part->SetLayer(kConveyorItemLayer);
    part->AddComponent<BoxCollider>()->SetSize({1, 1, 12});
    // Parked, recycled, and back as a box on a belt beside the player: no longer a parked car.
    ResourceItem* recycled = ParkedCar(CargoType::GREEN, {0, 0, 9});
    // The car goes back to the pool while still listed as parked, which is the stale entry this
    // case is about.
    ObjectSpawner::Recycle(&recycled->gameObject());
    ResourceItem* reused = NewItem(CargoType::GREEN, {1.5f, 0, 0});
    reused->SetBelt();
    // Destroyed while parked: nothing of it may be looked at afterwards.
    Destroy(&ParkedCar(CargoType::RED, {0, 0, -9})->gameObject());
    Frames(3);

    // An assertion, because the next line reads the first entry and must not do so on an empty
    // stack.
    ASSERT_EQ(rig.stack->BoxCount(), 1);
    EXPECT_EQ(rig.stack->StackList()[0], longCar);
    EXPECT_FALSE(reused->IsInPark());
    EXPECT_TRUE(farCar->IsInPark());
    ResourceItem* late = ParkedCar(CargoType::YELLOW, {0, 0, -1});
    Frames(2);
    EXPECT_EQ(rig.stack->BoxCount(), 2) << "a car parked later is seen at once";
    EXPECT_FALSE(late->IsInPark());
}

// Counts the pick-up messages the player's money collector sends its object.
class PickUpProbe : public Component, public IPickUpReceiver {
public:
    void SetPicked() override { ++picked; }
    int picked = 0;
};

// The pile never moves in this test. What makes it new to the collector is first its change of
// layer and then its return from being inactive.
TEST_F(PlayerTest, MoneyCollectorTellsWhatComesOntoItsLayerWhereNothingOfItWasBefore) {
    constexpr int kMoneyLayer = 9;
    // The layer needs its name before GetMask can look up "Money" below.
    PhysicsLayers::Define(kMoneyLayer, "Money");
    PlayerRig rig = MakePlayer();
    auto* collector = rig.player->GetComponent<PlayerCollector>();
    collector->layerMask = LayerMask::GetMask({"Money"});
    GameObject* pile = GameObject::Create("Pile");
    pile->transform().SetPosition({1, 0, 1});
    pile->AddComponent<BoxCollider>()->SetTrigger(true);
    auto* probe = pile->AddComponent<PickUpProbe>();
    Frames(2);
    EXPECT_EQ(probe->picked, 0) << "on the default layer";

    pile->SetLayer(kMoneyLayer);
    Frames(1);
    EXPECT_EQ(probe->picked, 1) << "the first thing on the layer is found at once";
    // A frame has to pass while the pile is inactive, so that the collector sees it gone and
    // counts its return as a new arrival.
    pile->SetActive(false);
    Frames(1);
    pile->SetActive(true);
    Frames(1);
    EXPECT_EQ(probe->picked, 2) << "and again once it is back in the world";
}

// The zone is 4 units deep around the origin, from z = -2 to 2, and the player starts at z = -6,
// so holding W drives it in from the front and out at the far side.
class ZoneTest : public CarryingTest {
protected:
    ZoneTest() : rig(MakePlayer({0, 0, -6})) {
        GameObject* zoneObject = GameObject::Create("Zone");
        auto* box = zoneObject->AddComponent<BoxCollider>();
        box->SetSize({4, 1, 4});
        box->SetTrigger(true);
        zone = zoneObject->AddComponent<PlayerInsideTrigger>();
        // This signal comes when the wait inside is over, not on entry, hence the counter's name.
        zone->OnEnterTrigger.Add([this] { ++completed; });
        zone->OnExitTrigger.Add([this] { ++exited; });
    }
    // Lets go of the key at the end, but the vehicle may still be rolling then. Callers that check
    // where it ended up advance a little further first.
    void DriveFor(Key key, float seconds) {
        Hold({key});
        Advance(seconds);
        Hold({key}, false);
    }
    PlayerRig rig;
    PlayerInsideTrigger* zone;
    int completed = 0;
    int exited = 0;
};

TEST_F(ZoneTest, WaitPausesWhileMovingAndCompletesOncePerVisit) {
    // Another body sitting in the zone is not the player.
    GameObject* worker = GameObject::Create("Worker");
    worker->AddComponent<BoxCollider>()->SetSize({0.5f, 1, 0.5f});
    worker->AddComponent<Rigidbody>()->SetKinematic(true);
    Advance(0.5f);
    EXPECT_FALSE(zone->isPlayerInside);
    Destroy(worker);

    Hold({Key::W});
    Advance(1.2f);  // into the zone, still driving
    ASSERT_TRUE(zone->isPlayerInside);
    // Taken while the vehicle is already inside and still driving. An equal value 0.3 s later
    // shows that the time is held, neither counted on nor set back in between.
    const float whileMoving = zone->playerWaitElapsedTime;
    Advance(0.3f);
    EXPECT_TRUE(rig.movement->IsPlayerMove());
    EXPECT_FLOAT_EQ(zone->playerWaitElapsedTime, whileMoving) << "paused while the player moves";
    Hold({Key::W}, false);

    // The wait is still open 1.9 s after the key is released and over by 2.2 s, so the two checks
    // enclose the moment of completion.
    Advance(1.9f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(zone->cameraTrigger);
    Advance(0.3f);
    EXPECT_EQ(completed, 1);
    Advance(2.0f);
    EXPECT_EQ(completed, 1) << "once per visit";
    EXPECT_EQ(exited, 0);

    // Drives on out of the far side. This visit did complete, so leaving it raises the exit
    // signal.
    DriveFor(Key::W, 0.8f);
    Advance(0.5f);
    EXPECT_FALSE(zone->isPlayerInside);
    EXPECT_EQ(exited, 1);

    DriveFor(Key::S, 0.8f);  // back in, and out again before the wait is over
    ASSERT_TRUE(zone->isPlayerInside);
    // Together with the drives this stays short of the wait, so the visit ends with the completed
    // count still at 1.
    Advance(0.5f);
    DriveFor(Key::S, 1.5f);
    Advance(0.5f);
    EXPECT_FALSE(zone->isPlayerInside);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(exited, 1) << "no exit notification for a visit that never completed";
}

// The runner's side of the gate: notes in which mode the player was at each of its steps.
class RecordingGate : public Component, public IRunnerGate {
public:
    // EnterGate is not handed the player, so the mode is read from the shared instance.
    void EnterGate() override { steps.push_back(Player::Instance()->CurrentState()); }
    void PlacePlayerAtRunStart(Player& player) override { steps.push_back(player.CurrentState()); }
    std::vector<PlayerState> steps;
};

// The first two touches are turned down for one reason each: a box on the stack, then a run in
// progress. The third finds an idle player with empty hands and starts the fade.
TEST_F(PlayerTest, RunnerGateSwitchesOnlyAnEmptyHandedIdlePlayerOnceAtATimeBehindTheFade) {
    PlayerRig rig = MakePlayer();
    auto* collision = rig.player->gameObject().AddComponent<PlayerStateCollision>();
    GameObject* fence = GameObject::Create("Fence");
    auto* idleCollider = fence->AddComponent<IdleCollider>();
    idleCollider->col = fence->AddComponent<BoxCollider>();
    idleCollider->cones = &GameObject::Create("Cones", &fence->transform())->transform();
    collision->_idleCollider = idleCollider;
    auto* fade = GameObject::Create("Fade")->AddComponent<OVRScreenFade>();
    GameObject* gateObject = GameObject::Create("Gate");
    auto* gateCollider = gateObject->AddComponent<BoxCollider>();
    auto* gate = gateObject->AddComponent<RecordingGate>();

    rig.stack->AddResourceItem(1, CargoType::BLUE);
    // The contact is reported by a direct call, so the test does not depend on driving the vehicle
    // into the gate.
    collision->OnTriggerEnter(*gateCollider);
    EXPECT_FALSE(collision->isFade) << "the player must unload first";
    // The stack is emptied first, so that the runner mode is the one thing left that can refuse
    // the next touch.
    rig.stack->PopCargo(CargoType::BLUE, false);
    rig.player->SetState(PlayerState::Runner);
    collision->OnTriggerEnter(*gateCollider);
    EXPECT_FALSE(collision->isFade) << "already in a run";
    rig.player->SetState(PlayerState::Idle);

    collision->OnTriggerEnter(*gateCollider);
    Advance(1.0f);
    collision->OnTriggerEnter(*gateCollider);  // touched again while the screen darkens
    EXPECT_TRUE(collision->isFade);
    EXPECT_TRUE(gate->steps.empty()) << "nothing moves before the screen is dark";
    // By now 2.2 s have passed since the first touch. Had the second touch started a switch of its
    // own, steps would hold more than two entries.
    Advance(1.2f);

    // EnterGate ran while the player was still Idle, and the placing at the run's start came after
    // the change to Runner. Swapping the two would change this list.
    EXPECT_EQ(gate->steps, (std::vector{PlayerState::Idle, PlayerState::Runner})) << "one switch, the gate entered first";
    EXPECT_EQ(rig.player->CurrentState(), PlayerState::Runner);
    EXPECT_FALSE(collision->isFade);
    EXPECT_FALSE(idleCollider->col->enabled());
    EXPECT_FLOAT_EQ(idleCollider->cones->localPosition().y, IdleCollider::kConesLoweredHeight);
    EXPECT_TRUE(fade->isFading) << "and the screen fades back in";

    // Turning the fence back on raises the cones over time, so their height is checked after 0.6 s
    // and with a small tolerance.
    idleCollider->SetActive(true);
    Advance(0.6f);
    EXPECT_TRUE(idleCollider->col->enabled());
    EXPECT_NEAR(idleCollider->cones->localPosition().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace gy::test
