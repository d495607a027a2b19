/*
 * Checks how the container stores boxes and hands them to a player's stack. Storing appends a box
 * to its side's list and lays it on that side's grid; a player who stays in the side's trigger for
 * 2 s then gets boxes from the end of the list, one every 0.1 s, until the list is empty, the
 * stack is full or the player leaves. Tests therefore store first, move the player in with StandIn
 * and step time in amounts that fall between two gifts. The list and the grid's count must agree
 * throughout.
 */
#include <vector>

#include "runner/RunnerScene.h"

namespace gy::test {
namespace {

// The container beside the factory: a left and a right side, each a 2-spot grid with a trigger in front.
class RunnerContainerTest : public CarryingTest {
protected:
    static constexpr Vec3 kLeftTrigger{-3.0f, 0.0f, 0.0f};
    static constexpr Vec3 kRightTrigger{3.0f, 0.0f, 0.0f};
    static constexpr Vec3 kAway{0.0f, 0.0f, -20.0f};

    RunnerContainerTest() {
        // Grids and triggers are assigned inside the batch, so the container has both sides wired
        // by the time the batch ends.
        engine().BeginBuildBatch();
        GameObject* go = GameObject::Create("RunnerContainer");
        container_ = go->AddComponent<RunnerContainer>();
        container_->leftDropZone = MakeGrid(*go, {-3.0f, 0.0f, 4.0f});
        container_->rightDropZone = MakeGrid(*go, {3.0f, 0.0f, 4.0f});
        container_->leftPlayerTrigger = MakeTrigger(kLeftTrigger);
        container_->rightPlayerTrigger = MakeTrigger(kRightTrigger);
        engine().EndBuildBatch();
    }

    // Boxes of the given colours stored on the left, in this order.
    std::vector<ResourceItem*> StoreLeft(std::initializer_list<CargoType> types) {
        // Returned in storing order, so an index here equals the box's index in leftItems while
        // nothing has been given away.
        std::vector<ResourceItem*> stored;
        for (CargoType type : types) {
            stored.push_back(NewItem(type));
            container_->AddItemToLeftContainer(stored.back());
        }
        return stored;
    }

    // Into a side's trigger, through its 2 s wait.
    void StandIn(PlayerRig& rig, Vec3 trigger) {
        rig.player->transform().SetPosition(trigger);
        Advance(2.05f);
    }

    RunnerContainer* container_ = nullptr;
};

TEST_F(RunnerContainerTest, StoringLaysBoxesOnTheGridInOrder) {
    std::vector<ResourceItem*> stored = StoreLeft({CargoType::BLUE, CargoType::RED, CargoType::GREEN});
    const RectangleDropZone& grid = *container_->leftDropZone;
    EXPECT_EQ(grid.count, 3);
    EXPECT_EQ(container_->leftItems, stored);
    // With two spots, the third box (index 2) starts the second layer: back over spot 0, and 0.5
    // higher.
    EXPECT_NEAR(
        Vec3::Distance(stored[2]->transform().position(), grid.basePlaces[0]->position() + Vec3{0, 0.5f, 0}),
        0.0f, 1e-4f);
    EXPECT_TRUE(stored[0]->transform().IsChildOf(container_->transform()));
}

TEST_F(RunnerContainerTest, EachBandEndsInItsOwnSidesContainer) {
    ResourceItem* fromRightBand = NewItem(CargoType::YELLOW);
    ResourceItem* fromLeftBand = NewItem(CargoType::RED);
    container_->AddItemToRightContainer(fromRightBand);
    container_->AddItemToLeftContainer(fromLeftBand);
    EXPECT_EQ(container_->rightItems, std::vector<ResourceItem*>{fromRightBand});
    EXPECT_EQ(container_->leftItems, std::vector<ResourceItem*>{fromLeftBand});
    EXPECT_EQ(container_->rightDropZone->count, 1);
    EXPECT_EQ(container_->leftDropZone->count, 1);
}

TEST_F(RunnerContainerTest, GivesOneBoxEveryTenthOfASecondNewestFirstAndRelaysTheRest) {
    PlayerRig rig = MakePlayer(kAway);
    std::vector<ResourceItem*> stored =
        StoreLeft({CargoType::BLUE, CargoType::RED, CargoType::GREEN, CargoType::ORANGE, CargoType::YELLOW});
    StandIn(rig, kLeftTrigger);
    ASSERT_EQ(rig.stack->BoxCount(), 1) << "the first box goes as the wait completes";
    EXPECT_EQ(rig.stack->StackList()[0], stored[4]);
    // The rest now lie from the grid's first spot on, in their order.
    const RectangleDropZone& grid = *container_->leftDropZone;
    EXPECT_EQ(grid.count, 4);
    // Four boxes remain, so index 3 is over spot 1 in the second layer.
    EXPECT_NEAR(
        Vec3::Distance(stored[3]->transform().position(), grid.basePlaces[1]->position() + Vec3{0, 0.5f, 0}),
        0.0f, 1e-4f);

    // A 0.1 s wait ends on a whole frame, 6 or 7 of them at 60 fps: one box in each 0.12 s.
    for (int given = 2; given <= 5; ++given) {
        Advance(0.12f);
        EXPECT_EQ(rig.stack->BoxCount(), given);
    }
    // Newest first turns the order round: stack index i holds stored[4 - i].
    EXPECT_EQ(rig.stack->StackList()[1], stored[3]);
    EXPECT_EQ(rig.stack->StackList()[4], stored[0]);
    EXPECT_TRUE(container_->leftItems.empty());
    EXPECT_EQ(grid.count, 0);
}

TEST_F(RunnerContainerTest, StopsWhenTheStackIsFull) {
    PlayerRig rig = MakePlayer(kAway);
    rig.stack->SetMaxCapacity(3);
    StoreLeft({CargoType::BLUE, CargoType::BLUE, CargoType::BLUE, CargoType::BLUE, CargoType::BLUE});
    StandIn(rig, kLeftTrigger);
    // One second is time for about ten boxes, so it is the capacity of 3 that ends the giving and
    // leaves 5 - 3 = 2.
    Advance(1.0f);
    EXPECT_EQ(rig.stack->BoxCount(), 3);
    EXPECT_EQ(container_->leftItems.size(), 2u);
}

TEST_F(RunnerContainerTest, EnteringWithAFullStackGivesNothingEvenWhenRoomAppearsLater) {
    PlayerRig rig = MakePlayer(kAway);
    rig.stack->SetMaxCapacity(1);
    rig.stack->AddResourceItem(1, CargoType::RED);
    StoreLeft({CargoType::BLUE, CargoType::BLUE});
    StandIn(rig, kLeftTrigger);
    // Room appears while the player still stands in the trigger, after the wait ran out with a
    // full stack. That stay must remain without gifts.
    rig.stack->SetMaxCapacity(10);
    Advance(1.0f);
    EXPECT_EQ(rig.stack->BoxCount(), 1);
    EXPECT_EQ(container_->leftItems.size(), 2u);
}

TEST_F(RunnerContainerTest, LeavingStopsTheGivingAndComingBackResumesAfterTheWait) {
    PlayerRig rig = MakePlayer(kAway);
    StoreLeft({CargoType::BLUE, CargoType::BLUE, CargoType::BLUE, CargoType::BLUE, CargoType::BLUE,
               CargoType::BLUE});
    StandIn(rig, kLeftTrigger);
    Advance(0.1f);
    ASSERT_EQ(rig.stack->BoxCount(), 2);

    rig.player->transform().SetPosition(kAway);
    Advance(1.0f);
    EXPECT_EQ(rig.stack->BoxCount(), 2) << "the boxes given stay with the player, no more come";
    EXPECT_EQ(container_->leftItems.size(), 4u);

    StandIn(rig, kLeftTrigger);
    // The second wait ends with the third box; 0.45 s more brings the last three at 0.1 s each, so
    // 2 + 1 + 3 = 6.
    Advance(0.45f);
    EXPECT_EQ(rig.stack->BoxCount(), 6);
    EXPECT_TRUE(container_->leftItems.empty());
}

TEST_F(RunnerContainerTest, EachSideGivesOnlyItsOwnBoxes) {
    PlayerRig rig = MakePlayer(kAway);
    container_->StoreNewBoxes(RunnerContainer::kRightSide, CargoType::GREEN, 2);
    StoreLeft({CargoType::BLUE});
    ASSERT_EQ(container_->rightItems.size(), 2u);
    EXPECT_EQ(container_->rightDropZone->count, 2);
    EXPECT_EQ(container_->rightItems[0]->currentType, CargoType::GREEN);

    StandIn(rig, kRightTrigger);
    // Long enough for more than two boxes, so a side that also drew on the left store would show a
    // count of 3.
    Advance(0.5f);
    EXPECT_EQ(rig.stack->BoxCount(), 2);
    EXPECT_EQ(rig.stack->StackList()[0]->currentType, CargoType::GREEN);
    EXPECT_EQ(container_->leftItems.size(), 1u);
}

}  // namespace
}  // namespace gy::test
