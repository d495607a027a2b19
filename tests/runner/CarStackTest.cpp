/*
 * Tests the line of cars that trails the runner's vehicle: how it grows, follows, loses cars and
 * gets them back. The vehicle sits at index 0 of the same list as the cars, so the list is one
 * longer than the count, and car indexes start at 1. Cars join by contact, by direct adding or one
 * by one over time; knocking off cuts the list from an index to its end and also ends a running
 * addition. Removed cars either jump ahead as loose cars or go back to the pool.
 */
#include <algorithm>

#include "runner/RunnerScene.h"

namespace gy::test {
namespace {

using CarStackTest = RunnerTest;

TEST_F(CarStackTest, TheCountAndIndexesNeverIncludeTheVehicle) {
    ASSERT_EQ(stack_->StackList().size(), 1u);
    EXPECT_EQ(Entry(0), vehicle_->GetComponent<CollectableCar>());
    EXPECT_EQ(stack_->CarCount(), 0);
    EXPECT_EQ(CountText(), "0");

    CollectCars(2);
    EXPECT_EQ(stack_->CarCount(), 2);
    EXPECT_EQ(CountText(), "2");
    // With two cars the list has three entries, and an entry's stored index must match its place,
    // since that index is what later says where to cut the line.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i)->StackIndex(), i);
    EXPECT_TRUE(Entry(2)->BeingCarried());
    EXPECT_TRUE(Entry(2)->OnceCarriedByPlayer());
    EXPECT_EQ(stack_->LastCarPos(), Entry(2)->transform().position());
}

TEST_F(CarStackTest, TheLineSettlesOneDistanceApartBehindTheVehicleAndSwaysWhenItTurns) {
    CollectCars(3);
    Drive(1.0f);
    // A sudden sideways step of 3. Cars follow with a delay that grows towards the tail, so
    // shortly afterwards the first car has moved further than the third.
    vehicle_->transform().SetPosition(vehicle_->transform().position() + Vec3{3.0f, 0.0f, 0.0f});
    Advance(0.05f);
    EXPECT_GT(Entry(1)->transform().position().x, Entry(3)->transform().position().x)
        << "the tail lags behind";
    Advance(3.0f);
    const Vec3 head = vehicle_->transform().position();
    for (int i = 1; i <= 3; ++i) {
        // Cars rest 2 units apart straight behind the vehicle, so car 3 belongs 6 units back. The
        // three seconds before this let the sideways lag die out.
        const Vec3 expected = head - Vec3{0.0f, 0.0f, 2.0f * static_cast<float>(i)};
        EXPECT_NEAR(Vec3::Distance(Entry(i)->transform().position(), expected), 0.0f, 0.05f) << "car " << i;
    }
}

TEST_F(CarStackTest, ALooseCarTouchedByACarOfTheLineJoinsAtTheEnd) {
    CollectCars(1);
    // A level 2 car, placed ahead on the path. It must keep its level on joining, which the ORANGE
    // check below shows.
    CollectableCar* loose = LooseCar(kStart + Vec3{0.0f, 0.0f, 8.0f}, 2);
    Drive(2.0f);
    ASSERT_EQ(stack_->CarCount(), 2);
    EXPECT_EQ(Entry(2), loose);
    EXPECT_EQ(loose->cargoType, CargoType::ORANGE);
    EXPECT_EQ(CountText(), "2");
}

// Cars come at 0, 0.08 and 0.16 s, so 0.1 s finds two and 0.4 s finds all three with the adding
// over.
TEST_F(CarStackTest, AddingOverTimeTakesOnePooledCarEvery80Ms) {
    stack_->AddCarAsync(3);
    EXPECT_TRUE(stack_->IsAdding());
    EXPECT_EQ(stack_->CarCount(), 1) << "the first car comes at once";
    Advance(0.1f);
    EXPECT_EQ(stack_->CarCount(), 2);
    Advance(0.3f);
    EXPECT_EQ(stack_->CarCount(), 3);
    EXPECT_FALSE(stack_->IsAdding());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Entry(i)->BeingCarried());

    // A request for no cars must add none and must not leave the adding flag set.
    stack_->AddCarAsync(0);
    Frames(1);
    EXPECT_EQ(stack_->CarCount(), 3);
    EXPECT_FALSE(stack_->IsAdding());
}

TEST_F(CarStackTest, KnockingOffWhileAddingStopsTheAdding) {
    stack_->AddCarAsync(5);
    Advance(0.1f);
    ASSERT_EQ(stack_->CarCount(), 2);
    stack_->RemoveAtFromLastIndexOfList(2);
    EXPECT_FALSE(stack_->IsAdding());
    // Five cars at 80 ms would all be in by now. Two had come and one was knocked off, so a count
    // of 1 shows that the other three were cancelled.
    Advance(1.0f);
    EXPECT_EQ(stack_->CarCount(), 1);
}

struct KnockOff {
    int cars;
    int index;
    int left;       // cars still in the line
    bool vanishes;  // the one car hit disappears instead of jumping
};

class CarStackKnockOffTest : public RunnerTest, public ::testing::WithParamInterface<KnockOff> {};

TEST_P(CarStackKnockOffTest, KnocksOffFromTheIndexToTheEndAndNeverTheVehicle) {
    const KnockOff c = GetParam();
    CollectCars(c.cars);
    // A copy of the list, needed because the removal shortens the original and the cars knocked
    // off could no longer be reached through it.
    const std::vector<CollectableCar*> before = stack_->StackList();
    stack_->RemoveAtFromLastIndexOfList(c.index);
    ASSERT_EQ(stack_->CarCount(), c.left);
    EXPECT_EQ(Entry(0), before[0]);
    EXPECT_EQ(CountText(), std::to_string(c.left));
    // Entry 0 is the vehicle and the remaining cars fill 1 to left, so the removed ones begin at
    // left + 1. With 3 cars cut at index 2, one is left and cars 2 and 3 are checked. When nothing
    // was removed the loop does not run.
    for (std::size_t j = static_cast<std::size_t>(c.left) + 1; j < before.size(); ++j) {
        EXPECT_FALSE(before[j]->BeingCarried());
        EXPECT_EQ(before[j]->gameObject().activeSelf(), !c.vanishes) << "car " << j;
    }
}

// Index 2 of 3 cuts two cars, which jump; a hit on the last car alone makes it vanish. Index 0
// takes every car but leaves the vehicle, also when there are none, and index 5 of 2 lies past the
// end and changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, CarStackKnockOffTest,
                         ::testing::Values(KnockOff{3, 2, 1, false}, KnockOff{3, 1, 0, false},
                                           KnockOff{1, 1, 0, true}, KnockOff{3, 3, 2, true},
                                           KnockOff{2, 0, 0, false}, KnockOff{0, 0, 0, false},
                                           KnockOff{2, 5, 2, false}));

TEST_F(CarStackTest, AKnockedOffCarJumpsAheadAndRejoinsAtTheEnd) {
    CollectCars(3);
    const std::vector<CollectableCar*> before = stack_->StackList();
    const float tailZ = before[3]->transform().position().z;
    stack_->RemoveAtFromLastIndexOfList(2);
    EXPECT_FALSE(before[3]->carCollider->enabled()) << "no contacts in the air";
    int frames = 0;
    // Counts frames until contacts are back. The cap of 60 makes a collider that never returns
    // fail the time check as 1.0 s, where it would otherwise loop without end.
    for (; frames < 60 && !before[3]->carCollider->enabled(); ++frames) Frames(1);
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.64f, 0.03f) << "a 0.4 s jump, then a 0.24 s punch";
    const Vec3 landed = before[3]->transform().position();
    EXPECT_NEAR(landed.y, 0.25f, 1e-3f);
    EXPECT_LE(std::fabs(landed.x), 2.0f);
    // The landing spot is measured from where the tail stood before the hit: 3 to 6 units ahead of
    // it and at most 2 to either side.
    EXPECT_GE(landed.z, tailZ + 3.0f - 1e-3f);
    EXPECT_LE(landed.z, tailZ + 6.0f + 1e-3f);

    Drive(2.0f);
    ASSERT_EQ(stack_->CarCount(), 3);
    EXPECT_EQ(Entry(1), before[1]);
    // The two cars are picked up again in whatever order they landed, so just the set is compared.
    // The count check above guarantees that both ranges have the same length, which this form of
    // is_permutation relies on.
    EXPECT_TRUE(
        std::is_permutation(stack_->StackList().begin() + 2, stack_->StackList().end(), before.begin() + 2));
}

// With the track centred on x = 30, cars must land between 28 and 32. Landing around x = 0 would
// put them off the track. The check comes when the 0.4 s jump ends.
TEST_F(CarStackTest, KnockedOffCarsLandAroundThePlayedTracksCentreLine) {
    PlayLevel(1, 30.0f);
    CollectCars(6);
    const std::vector<CollectableCar*> before = stack_->StackList();
    stack_->RemoveAtFromLastIndexOfList(1);
    Advance(0.4f);
    for (std::size_t j = 1; j < before.size(); ++j) {
        EXPECT_NEAR(before[j]->transform().position().x, 30.0f, 2.0f + 1e-3f) << "car " << j;
    }
}

TEST_F(CarStackTest, APooledCarComesBackAsAFreshLevelZeroCar) {
    stack_->AddCar(1);
    CollectableCar* car = Entry(1);
    // Level, scale and collider are all changed first, so that each reset has something to undo.
    car->SetCarLevel(3);
    car->transform().SetLocalScale(Vec3::one() * 0.2f);
    car->carCollider->SetEnabled(false);
    // The only car is also the last one, so it vanishes into the pool. The checks that follow read
    // it while it is still inactive, which means the reset happens on the way in and not at the
    // next use.
    stack_->RemoveAtFromLastIndexOfList(1);
    ASSERT_FALSE(car->gameObject().activeSelf());
    EXPECT_EQ(car->cargoType, CargoType::BLUE);
    EXPECT_FALSE(car->OnceCarriedByPlayer());
    EXPECT_TRUE(car->carCollider->enabled());
    EXPECT_EQ(car->transform().localScale(), Vec3::one());
    EXPECT_TRUE(car->carModels[0]->gameObject().activeSelf());
    EXPECT_FALSE(car->carModels[3]->gameObject().activeSelf());
}

// Collecting starts waves of its own, so half a second passes before the one under test begins. At
// 0.1 s both cars are still swollen, the last one more because it started earlier, and in the end
// both must be back at scale 1.
TEST_F(CarStackTest, TheWavePulsesFromTheLastCarToTheVehicle) {
    CollectCars(2);
    Advance(0.5f);  // the collect waves are over
    stack_->DoMexicanWave();
    Advance(0.1f);  // the last car swells first, the one before it 1/40 s later
    EXPECT_GT(Entry(2)->modelHolder->localScale().x, Entry(1)->modelHolder->localScale().x);
    EXPECT_GT(Entry(1)->modelHolder->localScale().x, 1.0f);
    Advance(0.5f);
    for (int i = 1; i <= 2; ++i) EXPECT_NEAR(Entry(i)->modelHolder->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace gy::test
