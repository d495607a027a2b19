/*
 * Tests the stack that carries boxes and cars: which item a request takes out, when the stack
 * counts as full, when it notifies, and how its items follow the anchor. The fixture hangs the
 * stack on an anchor it can move and counts the update notifications. The stack keeps a list
 * ordered from the bottom up and a table with a turn for each item, and the tests check that the
 * two stay in step. Poses are eased toward their targets, so most position checks let time pass
 * and allow a small tolerance, while one test compares a single step bit for bit.
 */
#include <cstring>
#include <vector>

#include "CarryingScene.h"
#include "platform/core/Time.h"

namespace gy::test {
namespace {

class ResourceContainerTest : public CarryingTest {
protected:
    ResourceContainerTest() {
        anchor = GameObject::Create("Anchor");
        anchor->transform().SetPosition({2, 0.5f, 1});
        stack = GameObject::Create("Carrier")->AddComponent<ResourceContainer>();
        // The stack follows this transform and not the object it sits on, so the tests move the
        // anchor alone.
        stack->targetTransform = &anchor->transform();
        updates = stack->OnStackListUpdated.Add([this] { ++updateCount; });
    }
    // Stacks existing items, bottom first; `produced` marks finished cars.
    std::vector<ResourceItem*> Fill(const std::vector<std::pair<CargoType, bool>>& items) {
        // The returned list has the same order as the stack, so a test can compare the two
        // directly or use an index into one for the other.
        std::vector<ResourceItem*> made;
        for (auto [type, produced] : items) {
            ResourceItem* item = NewItem(type);
            item->cargo->isProduced = produced;
            stack->AddResourceItem(item, 0.0f);
            made.push_back(item);
        }
        return made;
    }

    GameObject* anchor;
    ResourceContainer* stack;
    SignalConnection updates;
    int updateCount = 0;
};

// Colour and production state must both match, and the search starts at the bottom. In the first
// case the items at 0 and 2 both fit; 0 is taken and RED, BLUE remain.
TEST_F(ResourceContainerTest, PopCargoGivesTheLowestItemOfThatColourAndProductionState) {
    using enum CargoType;
    struct Case {
        const char* name;
        std::vector<std::pair<CargoType, bool>> stack;
        CargoType wanted;
        bool produced;
        int expected;  // index in the stack, -1 for nothing
    };
    const Case cases[] = {
        {"bottom blue box of three", {{BLUE, false}, {RED, false}, {BLUE, false}}, BLUE, false, 0},
        {"a produced car is not a box", {{BLUE, true}, {BLUE, false}}, BLUE, false, 1},
        {"boxes are not produced cars", {{BLUE, false}, {BLUE, false}}, BLUE, true, -1},
        {"produced car above boxes", {{RED, false}, {RED, true}}, RED, true, 1},
        {"no item of that colour", {{GREEN, false}}, YELLOW, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stack is emptied by hand between cases. The list and the table of turns are cleared
        // together, since an entry left in the table would upset the size check below.
        for (ResourceItem* left : stack->StackList()) Destroy(&left->gameObject());
        stack->_stackList.clear();
        stack->rotateAmountDic.clear();
        std::vector<ResourceItem*> items = Fill(c.stack);
        // Filling the stack raises notifications too, so the counter starts again here and shows
        // those of PopCargo alone.
        updateCount = 0;

        ResourceItem* taken = stack->PopCargo(c.wanted, c.produced);

        // A request that finds nothing returns null, leaves the order untouched and notifies
        // nobody.
        if (c.expected < 0) {
            EXPECT_EQ(taken, nullptr);
            EXPECT_EQ(stack->StackList(), items);
            EXPECT_EQ(updateCount, 0);
            continue;
        }
        ASSERT_EQ(taken, items[static_cast<std::size_t>(c.expected)]);
        // Removing the same index from the expected list shows that the remaining items close up
        // without changing order.
        items.erase(items.begin() + c.expected);
        EXPECT_EQ(stack->StackList(), items);
        EXPECT_FALSE(stack->rotateAmountDic.contains(taken));
        // Every item still stacked keeps its turn, and the one taken leaves none behind.
        EXPECT_EQ(stack->rotateAmountDic.size(), items.size());
        EXPECT_EQ(updateCount, 1);
    }
}

// Adding goes past the limit without complaint, 6 items against 5, so whoever adds has to ask
// IsCapacityFulled first.
TEST_F(ResourceContainerTest, IsFullFromExactlyMaxLimitAndKeepsItemsAboveANewCapacity) {
    stack->SetMaxCapacity(5);
    struct Case {
        int count;
        bool full;
    };
    // The counts must rise from case to case, because the loop below adds items and never removes
    // any.
    for (Case c : {Case{4, false}, Case{5, true}, Case{6, true}}) {
        while (stack->BoxCount() < c.count) stack->AddResourceItem(1, CargoType::RED);
        EXPECT_EQ(stack->IsCapacityFulled(), c.full) << c.count << " items";
    }
    updateCount = 0;
    stack->SetMaxCapacity(3);
    EXPECT_EQ(stack->BoxCount(), 6) << "lowering the capacity drops nothing";
    stack->SetMaxCapacity(3);
    EXPECT_EQ(updateCount, 2) << "raised even when nothing changed";
}

TEST_F(ResourceContainerTest, NewBoxesAppearAtTheAnchorAndSpreadUpward) {
    stack->AddResourceItem(3, CargoType::GREEN);
    EXPECT_EQ(updateCount, 1) << "one notification for the whole batch";
    ASSERT_EQ(stack->BoxCount(), 3);
    // No frame has run yet, so all three boxes still share the anchor's position.
    for (ResourceItem* item : stack->StackList()) {
        EXPECT_EQ(item->transform().position(), anchor->transform().position());
        EXPECT_EQ(item->CurrentType(), CargoType::GREEN);
        EXPECT_TRUE(item->cargo->vehicle->metalCube->activeSelf());
        EXPECT_FLOAT_EQ(item->transform().localScale().x, ResourceItem::kScale);
    }

    Advance(0.1f);
    // The top box is sampled after 0.1 s, while it is still on its way up; the last check uses
    // this height.
    const float lowY = stack->StackList()[2]->transform().position().y;
    Advance(4.0f);
    for (int i = 0; i < 3; ++i) {
        // At rest, item i sits i times the distance above the anchor, so the bottom box is at the
        // anchor itself.
        const Vec3 expected = anchor->transform().position() + Vec3::up() * (stack->distance * static_cast<float>(i));
        EXPECT_NEAR(Vec3::Distance(stack->StackList()[static_cast<std::size_t>(i)]->transform().position(), expected), 0.0f, 0.02f)
            << "item " << i;
    }
    EXPECT_LT(lowY, anchor->transform().position().y + 1.0f) << "the top box rises gradually, not at once";
}

TEST_F(ResourceContainerTest, AMovingCarrierLeavesACurvedColumnThatStraightensWhenItStops) {
    stack->AddResourceItem(4, CargoType::BLUE);
    // The column settles first, so that the sideways spread seen later comes from the movement
    // alone.
    Advance(4.0f);
    stack->rotateAmountDic[stack->StackList()[3]] = 90.0f;

    // Thirty frames of 0.1 take the anchor 3 units to the right, too fast for the items to keep
    // up.
    for (int frame = 0; frame < 30; ++frame) {
        anchor->transform().SetPosition(anchor->transform().position() + Vec3::right() * 0.1f);
        Frames(1);
    }
    // Starts above any x that can occur here, so the bottom box passes the first comparison.
    float previousX = 1e9f;
    for (ResourceItem* item : stack->StackList()) {
        const float x = item->transform().position().x;
        EXPECT_LT(x, previousX) << "each box lags behind the one below it";
        previousX = x;
    }

    Advance(5.0f);
    for (ResourceItem* item : stack->StackList()) EXPECT_NEAR(item->transform().position().x, anchor->transform().position().x, 0.02f);
    // An item's own turn is applied on top of the anchor's rotation, so it keeps its angle
    // relative to the carrier.
    const Quat turned = Quat::AngleAxis(90.0f, Vec3::up()) * anchor->transform().rotation();
    EXPECT_LT(Quat::Angle(stack->StackList()[3]->transform().rotation(), turned), 1.0f) << "the recorded turn is kept";
}

// If the item were listed twice, the pop would remove one entry and the other would still point to
// an item already handed over. The count of 0 at the end rules that out.
TEST_F(ResourceContainerTest, AddingAnItemTwiceIsRefusedSoTheStackStaysConsistent) {
    std::vector<ResourceItem*> items = Fill({{CargoType::BLUE, false}});
    stack->AddResourceItem(items[0], 0.0f);
    EXPECT_EQ(stack->BoxCount(), 1);
    EXPECT_EQ(stack->PopCargo(CargoType::BLUE, false), items[0]);
    EXPECT_EQ(stack->BoxCount(), 0);
}

// Each step blends every item from its own pose toward the one below it (the bottom one toward the anchor),
// turned by its own recorded angle: the poses must be exactly what that blend gives item by item, whatever
// the stack keeps between steps. The turns are of more kinds than a stack usually holds, and one changes.
TEST_F(ResourceContainerTest, EachSwayStepGivesExactlyTheItemByItemBlend) {
    const float turns[] = {0.0f, 90.0f, 45.0f, 90.0f, 0.0f, 45.0f};
    // All items start at the same place away from the anchor, so the first step already has a
    // distance to blend over.
    for (float turn : turns) stack->AddResourceItem(NewItem(CargoType::BLUE, {1, 0, 3}), turn);
    Transform& anchorTransform = anchor->transform();
    Frames(1);  // a frame's delta to blend by
    for (int step = 0; step < 12; ++step) {
        anchorTransform.SetPosition(anchorTransform.position() + Vec3{0.3f, 0.0f, -0.2f});
        anchorTransform.Rotate({0, 7.0f, 0});
        if (step == 6) stack->rotateAmountDic[stack->StackList()[2]] = -30.0f;  // a turn changed on the way

        const float factor = stack->smoothSpeed * Time::deltaTime();
        // With a factor of zero nothing would move and the comparison would pass without testing
        // anything.
        ASSERT_GT(factor, 0.0f);
        // The expected poses have to be worked out before FixedUpdate, which overwrites the poses
        // they start from.
        std::vector<Vec3> positions;
        std::vector<Quat> rotations;
        Vec3 below;
        for (const ResourceItem* item : stack->StackList()) {
            const Vec3 target = positions.empty() ? anchorTransform.position() : below + Vec3::up() * stack->distance;
            // From here on, below is this item's new position, so the next item aims at where this
            // one ends up in the same step, not at where it was before.
            below = Vec3::Slerp(item->transform().position(), target, factor);
            const Quat aim = Quat::AngleAxis(stack->rotateAmountDic.at(item), Vec3::up()) * anchorTransform.rotation();
            positions.push_back(below);
            rotations.push_back(Quat::Slerp(item->transform().rotation(), aim, factor));
        }

        // Called directly and with no frame in between, so it runs once and sees the same delta
        // time as the factor above.
        stack->FixedUpdate();

        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Transform& item = stack->StackList()[i]->transform();
            const Vec3 position = item.position();
            const Quat rotation = item.rotation();
            // Compares the bytes, which is stricter than ==: 0.0 and -0.0, for example, are equal
            // as numbers but differ here.
            EXPECT_EQ(0, std::memcmp(&position, &positions[i], sizeof position)) << "step " << step << ", item " << i;
            EXPECT_EQ(0, std::memcmp(&rotation, &rotations[i], sizeof rotation)) << "step " << step << ", item " << i;
        }
    }
}

TEST_F(ResourceContainerTest, CountsCarsAndHidesBoxes) {
    ResourceItem* car = ParkedCar(CargoType::RED, {});
    // The car is taken out of the park before it is stacked. It still counts as a car afterwards,
    // while the two boxes do not.
    car->SetCarPicked();
    stack->AddResourceItem(car, 90.0f);
    stack->AddResourceItem(2, CargoType::BLUE);
    EXPECT_EQ(stack->GetCarCount(), 1);
    stack->SetResourcesVisibility(false);
    for (ResourceItem* item : stack->StackList()) EXPECT_FALSE(item->cargo->vehicle->metalCube->activeSelf());
}

}  // namespace
}  // namespace gy::test
