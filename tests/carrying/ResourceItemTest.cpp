/*
 * Tests a single carried item through its life: waiting in a queue on the belt, changing its model
 * along the line, standing parked as a finished car, and being recycled into a new box. Items come
 * from NewItem or ParkedCar and are driven by calls on the item and its cargo, with frames or time
 * run where sensing or animation needs it. The recycling test relies on the pool handing the same
 * object out again, so it checks that everything set during the first life has gone.
 */
#include "CarryingScene.h"
#include "platform/scene/Ref.h"

namespace gy::test {
namespace {

using ResourceItemTest = CarryingTest;

// The two gaps lie on either side of 0.7, so the pair fixes the limit to within a hundredth.
TEST_F(ResourceItemTest, BeltItemMovesOnlyWhenNothingLiesWithinSevententhsAhead) {
    struct Case {
        float gap;  // from the item's centre to the near face of the item ahead
        bool canMove;
    };
    for (Case c : {Case{0.69f, false}, Case{0.71f, true}}) {
        SCOPED_TRACE(c.gap);
        ResourceItem* item = NewItem(CargoType::BLUE, {0, 0, 0});
        item->SetBelt();
        // The collider is 0.3 deep, so its near face is 0.15 before its centre. For a gap of 0.69
        // the centre goes to 0.84.
        ResourceItem* ahead = NewItem(CargoType::RED, {0, 0, c.gap + 0.15f});
        ahead->SetBelt();  // its collider, 0.3 deep at the item's scale, sits on "ConveyorItem"
        Frames(3);
        EXPECT_EQ(item->CanMove(), c.canMove);
        EXPECT_TRUE(ahead->CanMove()) << "nothing ahead of the front item";
        // Both items must be gone before the next case, or they would stand in the way of its own
        // pair.
        Destroy(&item->gameObject());
        Destroy(&ahead->gameObject());
        Frames(1);
    }
}

TEST_F(ResourceItemTest, AQueuedItemSeesWhatBlockedItGoAndWhatTakesItsPlace) {
    struct Case {
        const char* name;
        // Receives the blocking item and the one behind it. The lambdas capture nothing, which is
        // what lets them be stored as plain function pointers.
        void (*change)(ResourceItem& ahead, ResourceItem& behindIt);
        bool canMove;
    };
    const Case cases[] = {
        {"stays", [](ResourceItem&, ResourceItem&) {}, false},
        {"moved aside",
         [](ResourceItem& ahead, ResourceItem&) {
             ahead.transform().SetPosition({2, 0, 0.4f});
         },
         true},
        {"taken off the belt", [](ResourceItem& ahead, ResourceItem&) { ahead.SetShowRoom(); }, true},
        {"moved aside with another just behind it",
         [](ResourceItem& ahead, ResourceItem& next) {
             // The blocker leaves and the next item joins the belt in the same change. With its
             // centre at 0.65 its near face is at 0.5, still closer than 0.7, so the waiting item
             // must find the new blocker.
             ahead.transform().SetPosition({2, 0, 0.4f});
             next.SetBelt();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResourceItem* item = NewItem(CargoType::BLUE, {0, 0, 0});
        item->SetBelt();
        // Near face at 0.4 - 0.15 = 0.25, well within the blocking distance.
        ResourceItem* ahead = NewItem(CargoType::RED, {0, 0, 0.4f});
        ahead->SetBelt();
        ResourceItem* next = NewItem(CargoType::RED, {0, 0, 0.65f});  // off the belt, no collider yet
        Frames(3);
        // The item has to be blocked before the change, otherwise a later "can move" would say
        // nothing about noticing it.
        ASSERT_FALSE(item->CanMove());
        c.change(*ahead, *next);
        Frames(3);
        EXPECT_EQ(item->CanMove(), c.canMove);
        for (ResourceItem* made : {item, ahead, next}) Destroy(&made->gameObject());
        Frames(1);
    }
}

TEST_F(ResourceItemTest, ModelAdvancesThroughTheLineStages) {
    ResourceItem* item = NewItem(CargoType::ORANGE);
    Cargo& cargo = *item->cargo;
    // The models are indexed by cargo type. This reference stays on the orange one while the
    // stages change its parts.
    const Vehicle& orange = cargo.cars[static_cast<std::size_t>(CargoType::ORANGE)];
    ASSERT_EQ(cargo.vehicle, &orange);
    EXPECT_TRUE(orange.metalCube->activeSelf());
    EXPECT_FALSE(cargo.cars[0].metalCube->activeSelf()) << "other colours stay hidden";

    cargo.SwitchCargoToAlVehicle();
    cargo.OpenWheels();
    cargo.SwitchAlVehicleToScaleUp();
    Advance(0.3f);
    EXPECT_FLOAT_EQ(orange.scaleUpObject->localScale().y, 1.0f) << "the stretch waits 0.4 s";
    // Now 0.8 s after the call: the wait of 0.4 s is over and the stretch has had as long again to
    // reach its full height.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(orange.scaleUpObject->localScale().y, orange.maxYScale);
    cargo.SwitchAlVehicleToPainted();
    EXPECT_FALSE(orange.metalCube->activeSelf());
    EXPECT_FALSE(orange.alVehicle->activeSelf());
    EXPECT_TRUE(orange.paintedVehicle->activeSelf());
    EXPECT_TRUE(orange.wheels[0]->activeSelf());

    // Disabling must clear the painted body and the wheels, because a pooled item would otherwise
    // come back looking like a finished car.
    item->gameObject().SetActive(false);  // a disabled item is reset
    EXPECT_FALSE(orange.paintedVehicle->activeSelf());
    EXPECT_FALSE(orange.wheels[0]->activeSelf());
}

TEST_F(ResourceItemTest, ParkedCarRaisesPickedOnceAndLosesItsCollider) {
    ResourceItem* car = ParkedCar(CargoType::GREEN, {});
    EXPECT_TRUE(car->IsInPark());
    EXPECT_TRUE(car->cargo->IsProduced());
    EXPECT_TRUE(car->col->isTrigger());
    EXPECT_TRUE(car->col->gameObject().activeSelf());
    int picked = 0;
    car->OnCarPicked.Add([&] { ++picked; });

    car->SetCarPicked();
    // The second call must change nothing; the counter would show 2 if the signal were raised
    // again.
    car->SetCarPicked();

    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(car->IsInPark());
    EXPECT_TRUE(car->CanMove());
    EXPECT_FALSE(car->col->gameObject().activeSelf());
    // The punch changes the scale for a moment, so its end is awaited before the scale is
    // compared.
    Advance(0.3f);
    EXPECT_NEAR(car->transform().localScale().x, ResourceItem::kScale, 1e-4f) << "the pick punch ends where it began";
}

TEST_F(ResourceItemTest, ASoldCarIsRecycledIntoAFreshBox) {
    constexpr auto kOrange = static_cast<std::size_t>(CargoType::ORANGE);
    constexpr auto kRed = static_cast<std::size_t>(CargoType::RED);
    ResourceItem* car = ParkedCar(CargoType::ORANGE, {});
    Cargo& cargo = *car->cargo;
    const Vehicle& orange = cargo.cars[kOrange];
    cargo.SwitchCargoToAlVehicle();
    cargo.SwitchAlVehicleToScaleUp();
    Advance(1.0f);
    ASSERT_FLOAT_EQ(orange.scaleUpObject->localScale().y, orange.maxYScale);
    cargo.SwitchAlVehicleToPainted();
    // This and the subscriber below are state of the first life, set so that the checks on the new
    // box can show it was dropped.
    car->SetPickable();
    car->OnItemPicked.Add([] {});
    car->SetCarPicked();  // its punch is still under way when it is sold
    // The Ref has to become null on recycling although the object itself lives on in the pool, so
    // a holder cannot mistake the later box for the car it knew.
    const Ref<ResourceItem> sold = car;
    ObjectSpawner::Recycle(&car->gameObject());
    EXPECT_EQ(sold.get(), nullptr);

    // Another colour is asked for on purpose: the orange model has to be put away and the red one
    // shown.
    ResourceItem* box = NewItem(CargoType::RED);
    // The checks that follow mean something only if this is the same object, so the test stops
    // here if it is not.
    ASSERT_EQ(box, car) << "the sold car's objects are used again";
    EXPECT_FALSE(box->cargo->IsProduced());
    EXPECT_FALSE(box->IsPickable());
    EXPECT_FALSE(box->IsInPark());
    EXPECT_FALSE(box->CanMove());
    EXPECT_FALSE(box->OnItemPicked.HasSubscribers());
    EXPECT_FLOAT_EQ(orange.scaleUpObject->localScale().y, 1.0f) << "the stretch is undone";
    EXPECT_FALSE(orange.paintedVehicle->activeSelf());
    EXPECT_TRUE(box->cargo->cars[kRed].metalCube->activeSelf());
    // The collider was a trigger while the car was parked, so putting the box on the belt has to
    // undo that.
    box->SetBelt();
    EXPECT_FALSE(box->col->isTrigger()) << "a box on the belt is solid, as a new one is";
    Advance(0.3f);
    EXPECT_NEAR(box->transform().localScale().x, ResourceItem::kScale, 1e-4f) << "the old punch is gone";
}

// The last case is a value outside the enum's named colours, which falls back to the same green as
// GREEN.
TEST_F(ResourceItemTest, GetColorGivesTheDisplayColours) {
    struct Case {
        CargoType type;
        Color color;
    };
    const Case cases[] = {{CargoType::BLUE, {0, 0, 1, 1}},
                          {CargoType::GREEN, {0, 1, 0, 1}},
                          {CargoType::ORANGE, {1, 161.0f / 255.0f, 0, 1}},
                          {CargoType::YELLOW, {1, 0.92f, 0.016f, 1}},
                          {CargoType::RED, {1, 0, 0, 1}},
                          {static_cast<CargoType>(7), {0, 1, 0, 1}}};
    for (const Case& c : cases) EXPECT_EQ(GetColor(c.type), c.color) << static_cast<int>(c.type);
}

}  // namespace
}  // namespace gy::test
