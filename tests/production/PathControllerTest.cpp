/*
 * Follows boxes along a conveyor line: they leave the drop zone at set intervals, jump to the
 * first node, ride from node to node and end on a parking point, or queue when there is none free.
 * Tests build a line, set its speed stage or the controller's own values, fill the zone or add an
 * item directly, and then advance time. The controller's list of belt objects, front car first,
 * and the target index kept for each are the main state examined. Parking and zone contents show
 * where the remaining boxes are.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ConveyorLineFixture.h"
#include "platform/core/Time.h"

namespace gy {
namespace {

// Length of one simulated frame; time and distance margins below are given in multiples of it.
constexpr float kFrame = 1.0f / 60.0f;

class PathControllerTest : public test::ConveyorLineTest {
protected:
    // Runs `seconds` and returns the times at which boxes left the zone.
    std::vector<float> TakeTimes(DropZone& zone, float seconds) {
        // A departure is seen as a drop in the zone's count between two frames. Two boxes leaving
        // in one frame would give one time, and a box added in the same frame would hide a
        // departure, so the zone must be filled before the call.
        std::vector<float> times;
        std::size_t held = zone.resourceItems.size();
        const float end = Time::time() + seconds;
        while (Time::time() < end) {
            Frames(1);
            if (zone.resourceItems.size() < held) times.push_back(Time::time());
            held = zone.resourceItems.size();
        }
        return times;
    }
};

TEST_F(PathControllerTest, RequestsComeEveryJumpPlusRequestPauseOfTheSpeedStage) {
    struct Case {
        ConveyorStage stage;
        float interval;
    };
    // The interval is counted from one request to the next and already includes the jump.
    for (const Case& c : {Case{ConveyorStage::Stage0, 0.9f}, Case{ConveyorStage::Stage3, 0.55f}}) {
        test::LineOptions options;
        options.nodeCount = 2;
        // Even at the speed of 10 set below, a box covers at most 37 units in the longest window
        // of 3.7 s, so none reaches the end and the queue plays no part.
        options.nodeSpacing = 60.0f;
        test::TestLine line = BuildLine(options);
        line.factory->SetSpeed(c.stage);
        // Fast items keep the entry free, so every request finds room.
        line.controller->speed = 10.0f;
        // Six boxes for four requests, so the zone never runs empty while being timed.
        FillZone(*line.zone, 6);
        // The window holds four requests but not a fifth: at 0.9 s it is 3.7 s long, and the fifth
        // would come at 4.5 s.
        const std::vector<float> times = TakeTimes(*line.zone, 4.0f * c.interval + 0.1f);
        ASSERT_EQ(times.size(), 4u) << "stage " << static_cast<int>(c.stage);
        // The start of the window is worked back from the present time. The first request must
        // also wait one full interval rather than come at once.
        EXPECT_NEAR(times[0] - (Time::time() - (4.0f * c.interval + 0.1f)), c.interval, 1.5f * kFrame);
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], c.interval, 1.5f * kFrame);
    }
}

TEST_F(PathControllerTest, BlockedEntrySkipsARequestAndTriesAgainOneIntervalLater) {
    test::TestLine line = BuildLine();
    // A third box stays in reach, so the long gap comes from the blocked entry and not from an
    // empty zone.
    FillZone(*line.zone, 3);
    // At stage 0 the first box has ridden 0.96 (under the 1 of clearance) when the second request comes.
    const std::vector<float> times = TakeTimes(*line.zone, 3.0f);
    // Requests fall at about 0.9, 1.8 and 2.7 s. The one at 1.8 s is skipped, and by 2.7 s the
    // first box has ridden about 2.4 and the entry is free.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[1] - times[0], 2.0f * 0.9f, 3.0f * kFrame);
}

TEST_F(PathControllerTest, JumpedItemLandsOnTheFirstNodeAndRidesOnlyThen) {
    test::TestLine line = BuildLine();
    ResourceItem* item = MakeItem({-3.0f, 0.0f, -2.0f});
    line.controller->AddItem(item);
    // Still in the air at 0.2 s: an item joins the belt list only when it has landed, which is
    // seen at 0.35 s.
    Advance(0.2f);
    EXPECT_FALSE(item->isBelt);
    EXPECT_TRUE(line.controller->beltObjects.empty());
    Advance(0.15f);
    ASSERT_EQ(line.controller->beltObjects.size(), 1u);
    EXPECT_TRUE(item->isBelt);
    // Targets run parallel to the belt objects. The item landed on node 0, so it is heading for
    // node 1.
    EXPECT_EQ(line.controller->resourceItemTargets[0], 1);
    EXPECT_NEAR(item->transform().localScale().x, ResourceItem::kScale, 1e-5f);
}

TEST_F(PathControllerTest, ItemPassingANodeIsPlacedExactlyPastItTowardsTheNextNode) {
    struct Case {
        float speed;
        Vec3 nextNode;
        Vec3 expected;
    };
    // Wherever the step ends, the item must be put 0.2 past the node. At speed 7 a step is about
    // 0.117, so the 35th ends near z = 4.083, beyond the node at 4, and the item is still expected
    // at 4.2.
    const Case cases[] = {
        {1.6f, {0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 4.2f}},  // 150 steps land exactly on the node first
        {7.0f, {0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 4.2f}},
        {4.0f, {5.0f, 0.0f, 4.0f}, {0.2f, 0.0f, 4.0f}},  // a corner: onwards along +X
    };
    for (const Case& c : cases) {
        test::TestLine line = BuildLine();
        line.nodes[2]->SetPosition(c.nextNode);
        // Node 1 has to face the moved node 2. In the corner row that is (5, 0, 4) minus (0, 0,
        // 4), which points along +X.
        line.nodes[1]->SetForward(c.nextNode - line.nodes[1]->position());
        line.controller->speed = c.speed;
        line.controller->itemRequestTime = 100.0f;
        ResourceItem* item = MakeItem();
        line.controller->AddItem(item);
        // The first loop waits for the landing, the second for the target to move on from node 1.
        // Stopping in that very frame matters, as one more step would carry the item beyond the
        // expected point. The limit of 600 frames keeps a stuck item from hanging the test.
        for (int frame = 0; frame < 600 && line.controller->resourceItemTargets.empty(); ++frame) Frames(1);
        for (int frame = 0; frame < 600 && line.controller->resourceItemTargets[0] == 1; ++frame) Frames(1);
        ASSERT_EQ(line.controller->resourceItemTargets[0], 2);
        const Vec3 at = item->transform().position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << "speed " << c.speed;
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << "speed " << c.speed;
        // The item takes its facing from the node it now heads for.
        EXPECT_NEAR(Vec3::Dot(item->transform().forward(), line.nodes[2]->forward()), 1.0f, 1e-4f);
    }
}

TEST_F(PathControllerTest, FullParkingQueuesTheLineAndTheZoneKeepsItsBoxes) {
    test::LineOptions options;
    options.nodeCount = 2;
    options.nodeSpacing = 3.0f;
    options.parkingPoints = 2;
    test::TestLine line = BuildLine(options);
    line.factory->SetSpeed(ConveyorStage::Stage3);
    // Nine boxes end up as two parked, four on the belt and three left in the zone.
    FillZone(*line.zone, 9);
    Advance(20.0f);

    EXPECT_NE(line.parking->GetPoint(0)->item.get(), nullptr);
    EXPECT_NE(line.parking->GetPoint(1)->item.get(), nullptr);
    // A reference to the live list, so the reads after the second wait below see its current
    // content.
    const std::vector<ResourceItem*>& belt = line.controller->beltObjects;
    // From the end at z = 3, cars 0.85 apart stand near 3, 2.15, 1.3 and 0.45. The last is within
    // 1 of the entry, so no fifth box is let in.
    ASSERT_EQ(belt.size(), 4u);
    // The car at the end waits there, marked parked, so the player could still take it.
    ResourceItem* waiting = belt[0];
    EXPECT_TRUE(waiting->IsInPark());
    EXPECT_NEAR(waiting->transform().position().z, 3.0f, 0.1f);
    // Being marked as parked does not give the car a parking point; its index stays -1 until it
    // has one.
    EXPECT_EQ(line.parking->GetCarIndex(waiting), -1);
    // Each one behind stands where its spacing ray meets the one ahead: 0.7 to the next box's face (0.85
    // between centres), give or take the step it makes in the frame its ray first hits.
    for (std::size_t i = 1; i < belt.size(); ++i) {
        const float gap = belt[i - 1]->transform().position().z - belt[i]->transform().position().z;
        // The allowance is two steps at 4 units per second, about 0.133, so the gap may shrink to
        // roughly 0.717.
        EXPECT_GT(gap, 0.85f - 2.0f * 4.0f * kFrame) << "car " << i;
        EXPECT_LE(gap, 0.85f + 1e-4f) << "car " << i;
        EXPECT_FALSE(belt[i]->CanMove());
    }
    EXPECT_EQ(line.zone->resourceItems.size(), 3u);
    const Vec3 stopped = belt[3]->transform().position();
    // Another five seconds must change nothing: a full line neither creeps forward nor draws from
    // the zone.
    Advance(5.0f);
    EXPECT_EQ(line.zone->resourceItems.size(), 3u);
    EXPECT_EQ(belt[3]->transform().position(), stopped);
}

TEST_F(PathControllerTest, CarTakenFromTheEndOfALineIsForgottenAndTheQueueMovesUp) {
    test::LineOptions options;
    options.nodeCount = 2;
    options.nodeSpacing = 3.0f;
    options.parkingPoints = 1;
    test::TestLine line = BuildLine(options);
    line.factory->SetSpeed(ConveyorStage::Stage3);
    FillZone(*line.zone, 3);
    Advance(10.0f);
    ASSERT_EQ(line.controller->beltObjects.size(), 2u);
    // Both pointers are kept now, because taking the front car shifts the list.
    ResourceItem* waiting = line.controller->beltObjects[0];
    ResourceItem* behind = line.controller->beltObjects[1];

    // What the player's car collector does with a parked car in reach.
    waiting->SetCarPicked();
    const Vec3 carried{10.0f, 0.0f, 10.0f};
    waiting->transform().SetPosition(carried);
    Advance(3.0f);

    // The carried car stays exactly where it was put, so the controller has stopped moving it.
    EXPECT_EQ(waiting->transform().position(), carried);
    EXPECT_EQ(line.parking->GetCarIndex(waiting), -1);
    ASSERT_EQ(line.controller->beltObjects.size(), 1u);
    EXPECT_EQ(line.controller->beltObjects[0], behind);
    // The only parking point is still taken, so the next car becomes the one waiting at the end.
    EXPECT_TRUE(behind->IsInPark());
    EXPECT_NEAR(behind->transform().position().z, 3.0f, 0.1f);
}

TEST_F(PathControllerTest, EveryCarLeavingTheEndIsAnnouncedOnceWhetherParkedOrTakenWhileWaiting) {
    test::LineOptions options;
    options.nodeCount = 2;
    options.nodeSpacing = 3.0f;
    options.parkingPoints = 1;
    test::TestLine line = BuildLine(options);
    line.factory->SetSpeed(ConveyorStage::Stage3);
    // Declared before the connection that writes to it, so it is destroyed after the connection is
    // gone.
    std::vector<ResourceItem*> left;
    ScopedConnection<ResourceItem*> listen(line.controller->OnCarLeftLine,
                                           [&](ResourceItem* car) { left.push_back(car); });
    FillZone(*line.zone, 3);
    Advance(10.0f);
    // One car parked; the next waits at the end, still on the line; the third queues behind it.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(line.parking->GetCarIndex(left[0]), 0);
    ASSERT_EQ(line.controller->beltObjects.size(), 2u);

    ResourceItem* waiting = line.controller->beltObjects[0];
    waiting->SetCarPicked();
    Advance(3.0f);
    // The third car has reached the end by now but found no free point, so it is still on the line
    // and not announced.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1], waiting);
}

TEST_F(PathControllerTest, EmptyZoneMakesARequestDoNothing) {
    test::TestLine line = BuildLine();
    // Three seconds take in several requests at 0.9 s intervals, all of them finding the zone
    // empty.
    Advance(3.0f);
    EXPECT_TRUE(line.controller->beltObjects.empty());
    FillZone(*line.zone, 1);
    // One second is longer than an interval, so at least one request falls in it. The box being
    // taken shows that empty requests do not stop the cycle.
    Advance(1.0f);
    EXPECT_TRUE(line.zone->resourceItems.empty());
}

}  // namespace
}  // namespace gy
