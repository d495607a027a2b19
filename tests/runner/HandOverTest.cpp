/*
 * Follows boxes from the runner's drop zone to the player's stack. A dropped box hops onto the
 * band of its side, slides along it and is stored on that side of the container, where a player
 * standing on the matching pad picks it up. Two more tests drive the zone from the end of a run:
 * through its coroutine, which raises the game-over event, and through a stack that delivers its
 * whole line. The tests step simulated time with Advance and Frames, so each expectation belongs
 * to one moment of the trip.
 */
#include "runner/RunnerScene.h"

namespace gy::test {
namespace {

class HandOverTest : public RunnerTest {
protected:
    // A box handed to the drop zone, as a dropped car becomes one, starting at the zone's centre.
    ResourceItem* Drop(DropGateSide side, CargoType type = CargoType::GREEN) {
        ResourceItem* item = NewItem(type, kDropZoneAt);
        dropZone_->AddResource(item, side);
        return item;
    }
};

struct Band {
    DropGateSide side;
    // In the drop zone's local space, since the landing point is compared with localPosition().
    float bandX;
    bool right;  // ends in the right container
};

class HandOverBandTest : public HandOverTest, public ::testing::WithParamInterface<Band> {};

TEST_P(HandOverBandTest, ABoxHopsOntoItsBandSlidesAt17AndAHalfUnitsASecondAndLandsInItsSidesContainer) {
    const Band c = GetParam();
    ResourceItem* item = Drop(c.side);
    EXPECT_TRUE(item->transform().IsChildOf(dropZone_->transform()));
    const std::vector<ResourceItem*>& own = c.right ? container_->rightItems : container_->leftItems;
    const std::vector<ResourceItem*>& other = c.right ? container_->leftItems : container_->rightItems;

    Advance(0.5f);
    const Vec3 landing{c.bandX, 0.3f, -5.0f};
    EXPECT_NEAR(Vec3::Distance(item->transform().localPosition(), landing), 0.0f, 0.05f);
    // From (x, 0.3, -5) to (x, 0, 5) is about 10.005 units, so the slide takes about 0.572 s; the
    // two checks fall 0.03 s before and after its end.
    const float slide = Vec3::Distance(landing, {c.bandX, 0.0f, 5.0f}) / 17.5f;
    Advance(slide - 0.03f);
    EXPECT_TRUE(own.empty()) << "still sliding";
    Advance(0.06f);
    ASSERT_EQ(own, std::vector<ResourceItem*>{item});
    EXPECT_TRUE(other.empty());
    EXPECT_TRUE(item->transform().IsChildOf(container_->transform()));
}

INSTANTIATE_TEST_SUITE_P(Sides, HandOverBandTest,
                         ::testing::Values(Band{DropGateSide::LEFT, -2.0f, false},
                                           Band{DropGateSide::RIGHT, 2.0f, true}));

TEST_F(HandOverTest, EachSidesPadGivesTheBoxesOfItsOwnBandOneEveryTenthOfASecond) {
    PlayerRig rig = MakePlayer({0.0f, 0.0f, -30.0f});
    for (int i = 0; i < 3; ++i) Drop(DropGateSide::RIGHT, CargoType::RED);
    Drop(DropGateSide::LEFT, CargoType::BLUE);
    Drop(DropGateSide::LEFT, CargoType::BLUE);
    Advance(1.5f);
    ASSERT_EQ(container_->rightItems.size(), 3u);
    ASSERT_EQ(container_->leftItems.size(), 2u);

    rig.player->transform().SetPosition(kRightPad);
    // The 2 s wait plus 0.05 s, which is too short for a second box at one every 0.1 s.
    Advance(2.05f);
    EXPECT_EQ(rig.stack->BoxCount(), 1);
    Advance(0.1f);
    EXPECT_EQ(rig.stack->BoxCount(), 2);
    Advance(0.3f);
    EXPECT_EQ(rig.stack->BoxCount(), 3);
    EXPECT_TRUE(container_->rightItems.empty());
    EXPECT_EQ(rig.stack->StackList()[2]->currentType, CargoType::RED);

    rig.player->transform().SetPosition(kLeftPad);
    Advance(2.05f);
    EXPECT_EQ(rig.stack->BoxCount(), 4);
    Advance(0.1f);
    EXPECT_EQ(rig.stack->BoxCount(), 5);
    EXPECT_TRUE(container_->leftItems.empty());
}

TEST_F(HandOverTest, TheRunsEndRaisesTheGameOverEventAFrameLater) {
    VoidEvent gameOver;
    dropZone_->runnerGameOverEvent = &gameOver;
    int raised = 0;
    struct Counter : IGameEventListener<Void> {
        int* count;
        explicit Counter(int* c) : count(c) {}
        void OnEventRaised(Void) override { ++*count; }
    } counter(&raised);
    gameOver.RegisterListener(&counter);
    dropZone_->StartCoroutine(dropZone_->AddResourceToSeparatePlaces());
    // Starting the coroutine must not raise the event by itself.
    EXPECT_EQ(raised, 0);
    Frames(2);
    EXPECT_EQ(raised, 1);
    gameOver.UnregisterListener(&counter);
}

TEST_F(HandOverTest, DeliveringTheWholeLineSendsEveryCarToTheZoneAndLeavesOnlyTheVehicle) {
    CollectCars(4);
    // Five boxes are expected below: the four collected cars and one of these three, so the other
    // two must never arrive.
    stack_->AddCarAsync(3);
    stack_->DeliverCarriedCars(*dropZone_);
    EXPECT_EQ(stack_->CarCount(), 0);
    EXPECT_EQ(stack_->StackList().size(), 1u);
    Advance(2.0f);
    EXPECT_EQ(stack_->CarCount(), 0) << "the pending adds were dropped";
    EXPECT_EQ(container_->leftItems.size() + container_->rightItems.size(), 5u);
    EXPECT_FALSE(container_->leftItems.empty());
    EXPECT_FALSE(container_->rightItems.empty());
}

}  // namespace
}  // namespace gy::test
