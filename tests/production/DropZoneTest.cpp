/*
 * Tests how a drop zone takes items from whoever stands in it and how it stores them. Carriers are
 * made and loaded away from the zone, then moved onto it, and simulated time is advanced to just
 * before or after a pull is due. The player has to wait 2 s before pulls start and workers do not;
 * from then on both lose one item every 0.2 s. The other tests cover colour and car filtering,
 * stacking in layers, the item limit, taking items out again and changing the zone's type.
 */
#include <string>

#include "DropZoneTestScene.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gy::test {
namespace {

struct FilterCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique among the cases.
    std::string name;
    CargoType zoneType;
    bool zoneTakesCars;
    CargoType carriedType;
    bool carriedAreCars;
    int expectedTaken;
};

class DropZoneFilterTest : public DropZoneTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(DropZoneFilterTest, PullsOnlyItsColourAndProductionState) {
    const FilterCase& c = GetParam();
    PlayerRig rig = MakePlayer(kAway);
    DropZone* zone = MakeZone(c.zoneType);
    // Decides which state the zone accepts: finished cars when set, boxes when not. The colour has
    // to match as well.
    zone->IsProduced = c.zoneTakesCars;
    Load(*rig.stack, c.carriedType, 3, c.carriedAreCars);

    MoveTo(*rig.player, kZoneAt);
    // Enough for the 2 s wait and three pulls, 2.6 s in total, so a count of 0 means refused and
    // not merely late.
    Advance(3.0f);

    EXPECT_EQ(static_cast<int>(zone->resourceItems.size()), c.expectedTaken);
    EXPECT_EQ(rig.stack->BoxCount(), 3 - c.expectedTaken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropZoneFilterTest,
    ::testing::Values(FilterCase{"RedZoneLeavesBlueBoxes", CargoType::RED, false, CargoType::BLUE, false, 0},
                      FilterCase{"BlueZoneTakesBlueBoxes", CargoType::BLUE, false, CargoType::BLUE, false, 3},
                      FilterCase{"CarZoneLeavesBoxesOfItsColour", CargoType::GREEN, true, CargoType::GREEN, false, 0},
                      FilterCase{"CarZoneTakesCars", CargoType::GREEN, true, CargoType::GREEN, true, 3},
                      FilterCase{"BoxZoneLeavesCars", CargoType::GREEN, false, CargoType::GREEN, true, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(DropZoneTest, PlayerIsPulledFromAfterTheWaitThenEveryInterval) {
    PlayerRig rig = MakePlayer(kAway);
    DropZone* zone = MakeZone(CargoType::BLUE);
    Load(*rig.stack, CargoType::BLUE, 10);
    int collected = 0;
    zone->OnItemCollected.Add([&](ResourceItem*) { ++collected; });

    MoveTo(*rig.player, kZoneAt);
    // The first pull is due at 2 + 0.2 = 2.2 s, so 2.1 lies just before it and the next step, to
    // 2.3, just after.
    Advance(2.1f);
    EXPECT_EQ(collected, 0) << "nothing before the 2 s wait and the first interval";
    Advance(0.2f);
    EXPECT_EQ(collected, 1);
    Advance(1.0f);
    // By 3.3 s the pulls fell at 2.2, 2.4, 2.6, 2.8, 3.0 and 3.2, which makes 6 and leaves 4 of
    // 10.
    EXPECT_EQ(collected, 6) << "one every 0.2 s";
    // The oldest box leaves first: the bottom of the stack.
    EXPECT_EQ(rig.stack->BoxCount(), 4);
}

TEST_F(DropZoneTest, LeavingBeforeTheWaitEndsRestartsIt) {
    PlayerRig rig = MakePlayer(kAway);
    DropZone* zone = MakeZone(CargoType::BLUE);
    Load(*rig.stack, CargoType::BLUE, 5);

    MoveTo(*rig.player, kZoneAt);
    // Leaves 0.1 s before the wait would have ended, so a wait that was kept would show clearly
    // after the return.
    Advance(1.9f);
    EXPECT_NEAR(zone->playerWaitElapsedTime, 1.9f, 0.05f);
    MoveTo(*rig.player, kAway);
    Advance(0.5f);
    EXPECT_FALSE(zone->isPlayerInside);
    EXPECT_EQ(zone->playerWaitElapsedTime, 0.0f);

    MoveTo(*rig.player, kZoneAt);
    // Had the earlier 1.9 s been kept, pulls would have begun about 0.3 s after the return and the
    // zone would hold items by now.
    Advance(2.1f);
    EXPECT_TRUE(zone->resourceItems.empty()) << "the wait counts from 0 again";
    Advance(0.2f);
    EXPECT_EQ(zone->resourceItems.size(), 1u);
}

TEST_F(DropZoneTest, ItemsLieInLayersOverTheBaseSpotsTurnedLikeTheFirstSpot) {
    TestAgent* agent = MakeAgent(kAway);
    DropZone* zone = MakeZone(CargoType::YELLOW, 3);
    // Only the first spot is turned, so items on the other spots show that their facing comes from
    // spot 0 and not from their own spot.
    zone->basePlaces[0]->SetRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
    Load(*agent->stack, CargoType::YELLOW, 8);

    MoveTo(*agent, kZoneAt);
    // Eight pulls take 1.6 s; the extra 0.6 s lets the last item finish its way to its place
    // before positions are compared.
    Advance(8 * 0.2f + 0.6f);
    ASSERT_EQ(zone->resourceItems.size(), 8u);

    auto spot = [&](int i) { return zone->basePlaces[static_cast<std::size_t>(i)]->position(); };
    // Item i lies on spot i % 3 at height (i / 3) × 0.5. Item 7 is on spot 1 in layer 2, so 1.0
    // up.
    const Vec3 expected[] = {spot(0), spot(1), spot(2), spot(0) + Vec3{0, 0.5f, 0},
                             spot(1) + Vec3{0, 0.5f, 0}, spot(2) + Vec3{0, 0.5f, 0},
                             spot(0) + Vec3{0, 1.0f, 0}, spot(1) + Vec3{0, 1.0f, 0}};
    for (std::size_t i = 0; i < 8; ++i) {
        const Vec3 at = zone->resourceItems[i]->transform().position();
        EXPECT_NEAR(Vec3::Distance(at, expected[i]), 0.0f, 1e-3f) << "item " << i;
        EXPECT_NEAR(Quat::Angle(zone->resourceItems[i]->transform().rotation(), zone->basePlaces[0]->rotation()), 0.0f,
                    0.5f);
        EXPECT_NEAR(zone->resourceItems[i]->transform().localScale().x, ResourceItem::kScale, 1e-4f);
    }
}

TEST_F(DropZoneTest, WorkerIsPulledFromEveryIntervalWithoutTheWaitUntilItLeaves) {
    TestAgent* agent = MakeAgent(kAway);
    DropZone* zone = MakeZone(CargoType::RED);
    Load(*agent->stack, CargoType::RED, 6);

    MoveTo(*agent, kZoneAt);
    Advance(0.25f);
    EXPECT_EQ(zone->resourceItems.size(), 1u) << "no 2 s wait for workers";
    // A worker being pulled from has an entry here, which has to be gone once it leaves.
    EXPECT_EQ(zone->agentCors.size(), 1u);
    Advance(0.6f);
    // After 0.85 s the pulls at 0.2, 0.4, 0.6 and 0.8 have happened.
    EXPECT_EQ(zone->resourceItems.size(), 4u);

    MoveTo(*agent, kAway);
    Advance(1.0f);
    EXPECT_EQ(zone->resourceItems.size(), 4u) << "a worker that left keeps the rest";
    EXPECT_EQ(agent->stack->BoxCount(), 2);
    EXPECT_TRUE(zone->agentCors.empty());
}

TEST_F(DropZoneTest, PlayerAndWorkerArePulledFromAtTheSameTime) {
    PlayerRig rig = MakePlayer(kAway);
    TestAgent* agent = MakeAgent(kAway + Vec3{0, 0, 5});
    DropZone* zone = MakeZone(CargoType::ORANGE);
    Load(*rig.stack, CargoType::ORANGE, 5);
    Load(*agent->stack, CargoType::ORANGE, 20);

    MoveTo(*rig.player, kZoneAt);
    // Set to one side of the player but still inside the zone, so that the two carriers do not
    // stand on one point.
    MoveTo(*agent, kZoneAt + Vec3{0.8f, 0, 0.8f});
    Advance(2.3f);
    // In 2.3 s the player gives one box, at 2.2 s, and the worker eleven, from 0.2 to 2.2 s. That
    // leaves 4 and 9, with 12 in the zone; neither slows the other down.
    EXPECT_EQ(rig.stack->BoxCount(), 4);
    EXPECT_EQ(agent->stack->BoxCount(), 9);
    EXPECT_EQ(zone->resourceItems.size(), 12u);
}

// A full zone leaves the item with its carrier instead of hiding one that has already left it.
TEST_F(DropZoneTest, AtTheLimitTheItemStaysWithItsCarrier) {
    TestAgent* agent = MakeAgent(kAway);
    DropZone* zone = MakeZone(CargoType::BLUE);
    // Filled directly up to the limit of 80. These items raise no collected event, so the counter
    // sees only what is pulled from the worker.
    for (int i = 0; i < DropZone::dropZoneMaxCount; ++i) zone->resourceItems.push_back(NewItem(CargoType::BLUE, kZoneAt));
    Load(*agent->stack, CargoType::BLUE, 3);
    int collected = 0;
    zone->OnItemCollected.Add([&](ResourceItem*) { ++collected; });

    MoveTo(*agent, kZoneAt);
    // Time for five pulls, more than the three boxes carried, so the two that remain were held
    // back by the limit.
    Advance(1.0f);

    EXPECT_EQ(zone->resourceItems.size(), 81u) << "at exactly 80 one more is still taken";
    EXPECT_EQ(collected, 1);
    ASSERT_EQ(agent->stack->BoxCount(), 2);
    for (ResourceItem* kept : agent->stack->StackList()) EXPECT_TRUE(kept->gameObject().activeSelf());

    // Once the line takes one, the zone takes the next.
    zone->TryGetItemLast();
    // Removing one brings the zone from 81 back to 80, where one more is accepted. The worker
    // never left, so its pulling must have gone on while the zone was full.
    Advance(0.3f);
    EXPECT_EQ(zone->resourceItems.size(), 81u);
    EXPECT_EQ(agent->stack->BoxCount(), 1);
}

TEST_F(DropZoneTest, LineTakesTheNewestAndTheOldestCanBeTakenToo) {
    DropZone* zone = MakeZone(CargoType::BLUE);
    EXPECT_EQ(zone->TryGetItemLast(), nullptr);
    EXPECT_EQ(zone->TryGetItemFirst(), nullptr);
    ResourceItem* first = NewItem(CargoType::BLUE);
    ResourceItem* middle = NewItem(CargoType::BLUE);
    ResourceItem* last = NewItem(CargoType::BLUE);
    // The list runs from oldest to newest: the back is what TryGetItemLast removes, the front what
    // TryGetItemFirst removes.
    zone->resourceItems = {first, middle, last};

    EXPECT_EQ(zone->TryGetItemLast(), last);
    EXPECT_EQ(zone->TryGetItemFirst(), first);
    EXPECT_EQ(zone->resourceItems, std::vector<ResourceItem*>{middle});
}

TEST_F(DropZoneTest, SetTypeShowsTheIconAndTintsTheOutlineAndRejectsUnknownValues) {
    DropZone* zone = MakeZone(CargoType::BLUE);
    for (int i = 0; i < kCargoTypeCount; ++i) zone->icons.push_back(GameObject::Create("Icon"));
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas", &zone->transform());
    zone->outline = GameObject::CreateWith<RectTransform>("Outline", &canvas->transform())->AddComponent<Image>();
    zone->fillImage = GameObject::CreateWith<RectTransform>("Fill", &canvas->transform())->AddComponent<Image>();
    // A nonzero start value, so the check for 0 proves that SetType resets the fill.
    zone->fillImage->fillAmount = 0.7f;

    zone->SetType(CargoType::ORANGE);
    EXPECT_EQ(zone->currentType, CargoType::ORANGE);
    EXPECT_EQ(zone->outline->color, GetColor(CargoType::ORANGE));
    EXPECT_EQ(zone->fillImage->fillAmount, 0.0f);
    for (int i = 0; i < kCargoTypeCount; ++i) {
        // Icons are indexed by cargo type, and exactly the one of the current type may be active.
        EXPECT_EQ(zone->icons[static_cast<std::size_t>(i)]->activeSelf(), i == static_cast<int>(CargoType::ORANGE));
    }

    LogCapture log;
    // An unknown value must be refused before anything changes: type and icon stay as ORANGE left
    // them.
    zone->SetType(static_cast<CargoType>(7));
    EXPECT_TRUE(log.Contains("no such cargo type 7"));
    EXPECT_EQ(zone->currentType, CargoType::ORANGE);
    EXPECT_TRUE(zone->icons[static_cast<std::size_t>(CargoType::ORANGE)]->activeSelf());
}

TEST_F(DropZoneTest, InactiveZoneIgnoresThePlayer) {
    PlayerRig rig = MakePlayer(kAway);
    DropZone* zone = MakeZone(CargoType::BLUE);
    zone->isActive = false;
    Load(*rig.stack, CargoType::BLUE, 2);

    MoveTo(*rig.player, kZoneAt);
    // Longer than the 2.4 s an active zone would need to take both boxes, so the full stack shows
    // that the player was ignored.
    Advance(3.0f);
    EXPECT_FALSE(zone->isPlayerInside);
    EXPECT_EQ(rig.stack->BoxCount(), 2);
}

}  // namespace
}  // namespace gy::test
