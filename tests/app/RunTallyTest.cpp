#include <gtest/gtest.h>

#include "app/RunTally.h"
#include "carrying/ResourceItem.h"
#include "runner/RunnerContainer.h"
#include "runner/RunnerTrackScene.h"

namespace gy::test {
namespace {

// The tally beside a played level, watched once a frame as the report's tally does.
class RunTallyTest : public RunnerTrackTest {
protected:
    RunTallyTest() : rig_(MakeRunner({-20.0f, 0.0f, 0.0f})) {
        level_ = MakeLevel("Level", {0.0f, 0.0f, 50.0f}, 0);
        MakeLevel("Joker", kPlayArea + Vec3{30.0f, 0.0f, 0.0f}, 0, true);
        container_ = GameObject::Create("RunnerContainer")->AddComponent<RunnerContainer>();
        Frames(1);
        manager_->PlayEnteredRunnerLevel(*level_);
        rig_.idle.player->SetState(PlayerState::Runner);
        tally_.Find();
        Step();
    }

    void Step() {
        Frames(1);
        tally_.Watch(counts_);
    }
    CollectableCar* Collect() {
        CollectableCar* car = LooseCar(kPlayArea + Vec3{0.0f, 0.0f, -2.0f});
        rig_.stack->CollectCar(car);
        return car;
    }

    RunnerRig rig_;
    RunnerLevelGenerator* level_ = nullptr;
    RunnerContainer* container_ = nullptr;
    RunTally tally_;
    RunTally::Counts counts_;
};

TEST_F(RunTallyTest, EveryCarJoiningTheLineCountsOnceWhateverLeavesInTheSameFrame) {
    for (int i = 0; i < 3; ++i) Collect();
    Step();
    EXPECT_EQ(counts_.carsCollected, 3);
    // A drop gate takes the first car while a new one joins at the end: the line is as long as before.
    rig_.stack->RecycleCarFromGivenIndexOfList(1);
    Collect();
    Step();
    EXPECT_EQ(counts_.carsCollected, 4);
    // Knocked off from the second car on; one of them picked up again joins again.
    CollectableCar* last = rig_.stack->StackList().back();
    rig_.stack->RemoveAtFromLastIndexOfList(2);
    Step();
    EXPECT_EQ(rig_.stack->CarCount(), 1);
    rig_.stack->CollectCar(last);
    Step();
    EXPECT_EQ(counts_.carsCollected, 5);
    EXPECT_EQ(counts_.runsPlayed, 0) << "the run is still on";
}

TEST_F(RunTallyTest, ARunCountsWhenItEndsAndEachBoxOnceOnItsBandAndOnceInTheContainer) {
    CarDropZone* zone = level_->CurrentCarDropZone();
    ASSERT_NE(zone, nullptr);
    ResourceItem* left = NewItem(CargoType::BLUE, zone->transform().position());
    ResourceItem* right = NewItem(CargoType::BLUE, zone->transform().position());
    zone->AddResource(left, DropGateSide::LEFT);
    Step();
    zone->AddResource(right, DropGateSide::RIGHT);
    Step();
    EXPECT_EQ(counts_.carsDropped, 2);
    EXPECT_EQ(counts_.boxesFromRuns, 0) << "still on the bands";
    rig_.idle.player->SetState(PlayerState::Idle);
    Advance(2.0f);
    tally_.Watch(counts_);
    EXPECT_EQ(counts_.runsPlayed, 1);
    EXPECT_EQ(container_->leftItems.size() + container_->rightItems.size(), 2u);
    EXPECT_EQ(counts_.boxesFromRuns, 2);
    EXPECT_EQ(counts_.carsDropped, 2);
    // Boxes stored otherwise (the starter boxes) are not the runs'.
    container_->AddItemToLeftContainer(NewItem(CargoType::BLUE));
    Step();
    EXPECT_EQ(counts_.boxesFromRuns, 2);
}

}  // namespace
}  // namespace gy::test
