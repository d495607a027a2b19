/*
 * Tests the arrows around the player that point to where carried boxes belong. The helpers build
 * lines with drop zones, list them with a manager and put an arrow group on the player;
 * DropZoneCursor then matches arrows to lines by colour and shows those whose colour is on the
 * stack. Lines have to be made before the manager, and the manager before the cursor. The last
 * test runs a single WorldCursor alone, to check its turning and its hiding near the target.
 */
#include "DropZoneTestScene.h"
#include "production/ConveyorMachineFactory.h"
#include "production/ConveyorMachineManager.h"
#include "production/DropZoneCursor.h"
#include "production/WorldCursor.h"

namespace gy::test {
namespace {

class DropZoneCursorTest : public DropZoneTest {
protected:
    // The arrow group on the player, children in the yard's colour order, each with its arrow graphic.
    DropZoneCursor* MakeCursor(const PlayerRig& rig) {
        // The group gets its children only after the component is added, so the batch holds back
        // waking until the arrows exist to be found.
        engine().BeginBuildBatch();
        GameObject* group = GameObject::Create("Cursors", &rig.player->transform());
        auto* cursor = group->AddComponent<DropZoneCursor>();
        cursor->container = rig.stack;
        // The child index is the cargo type's numeric value; a different order would give colours
        // the wrong arrows.
        for (int i = 0; i < kCargoTypeCount; ++i) {
            GameObject* arrow = GameObject::Create("Cursor", &group->transform());
            arrow->AddComponent<WorldCursor>();
            // The graphic is a separate child, so WorldCursor can hide it on arrival while the
            // arrow's own object stays active and keeps updating.
            GameObject::Create("Arrow", &arrow->transform());
        }
        engine().EndBuildBatch();
        return cursor;
    }

    // A line of `type` whose drop zone stands at `at`, listed with the scene's line manager.
    DropZone* MakeLine(CargoType type, Vec3 at) {
        engine().BeginBuildBatch();
        DropZone* zone = MakeZone(type);
        zone->transform().SetPosition(at);
        auto* line = GameObject::Create("Line")->AddComponent<ConveyorMachineFactory>();
        line->cargoType = type;
        line->dropZone = zone;
        // Ids follow the order of creation: "line0", "line1" and so on.
        lines_.push_back({line, "line" + std::to_string(lines_.size())});
        engine().EndBuildBatch();
        return zone;
    }

    void MakeLineManager() {
        engine().BeginBuildBatch();
        // Hands over a copy of the list, so a line made after this call is unknown to the manager.
        GameObject::Create("Lines")->AddComponent<ConveyorMachineManager>()->conveyorData = lines_;
        engine().EndBuildBatch();
    }

    static bool Shown(const DropZoneCursor& cursor, CargoType type) {
        // Looks at the arrow's own object, which says whether its colour is carried, and not at
        // the graphic beneath it.
        return cursor.Cursor(type)->gameObject().activeSelf();
    }

    std::vector<ConveyorMachineManager::ConveyorData> lines_;
};

TEST_F(DropZoneCursorTest, EachColourPointsAtTheDropZoneOfItsLine) {
    DropZone* blue = MakeLine(CargoType::BLUE, {10.0f, 0.0f, 0.0f});
    DropZone* green = MakeLine(CargoType::GREEN, {0.0f, 0.0f, 10.0f});
    MakeLineManager();
    PlayerRig rig = MakePlayer(kAway);
    DropZoneCursor* cursor = MakeCursor(rig);
    Frames(1);

    const Transform& group = cursor->transform();
    EXPECT_EQ(cursor->Cursor(CargoType::YELLOW), group.GetChild(0)->gameObject().GetComponent<WorldCursor>());
    EXPECT_EQ(cursor->Cursor(CargoType::BLUE), group.GetChild(4)->gameObject().GetComponent<WorldCursor>());
    EXPECT_EQ(cursor->Cursor(CargoType::BLUE)->targetTransform.get(), &blue->transform());
    EXPECT_EQ(cursor->Cursor(CargoType::GREEN)->targetTransform.get(), &green->transform());
    // Without a line of its colour an arrow still exists, but its target stays empty.
    EXPECT_FALSE(cursor->Cursor(CargoType::RED)->targetTransform) << "no red line";
}

TEST_F(DropZoneCursorTest, ShowsTheColoursOfCarriedBoxesButNotOfCars) {
    PlayerRig rig = MakePlayer(kAway);
    // No line manager is made in this test: which arrows show depends on the stack, not on whether
    // the colour has a line.
    DropZoneCursor* cursor = MakeCursor(rig);
    Frames(1);
    for (int type = 0; type < kCargoTypeCount; ++type) EXPECT_FALSE(Shown(*cursor, static_cast<CargoType>(type)));

    Load(*rig.stack, CargoType::BLUE, 1);
    Load(*rig.stack, CargoType::RED, 1);
    ResourceItem* car = NewItem(CargoType::GREEN);
    // Marks the item as a finished car, the one difference from the boxes loaded above.
    car->SetCarPicked();
    rig.stack->AddResourceItem(car, 90.0f);

    EXPECT_TRUE(Shown(*cursor, CargoType::BLUE));
    EXPECT_TRUE(Shown(*cursor, CargoType::RED));
    EXPECT_FALSE(Shown(*cursor, CargoType::GREEN)) << "a finished car raises no arrow";
    EXPECT_FALSE(Shown(*cursor, CargoType::YELLOW));

    // A red zone takes the red box and leaves the blue one, whose arrow stays.
    MakeZone(CargoType::RED);
    rig.player->transform().SetPosition(kZoneAt);
    // Three seconds cover the player's 2 s wait and the 0.2 s interval before the one matching box
    // is pulled.
    Advance(3.0f);
    EXPECT_FALSE(Shown(*cursor, CargoType::RED));
    EXPECT_TRUE(Shown(*cursor, CargoType::BLUE));
}

TEST_F(DropZoneCursorTest, ArrowTurnsToItsTargetAndHidesOnArrival) {
    engine().BeginBuildBatch();
    GameObject* go = GameObject::Create("Cursor");
    auto* arrow = go->AddComponent<WorldCursor>();
    GameObject* graphic = GameObject::Create("Arrow", &go->transform());
    Transform& target = GameObject::Create("Target")->transform();
    engine().EndBuildBatch();
    // Placed 3 units up, so an arrow that tilted towards its target instead of staying level would
    // fail the angle check.
    target.SetPosition({5.0f, 3.0f, 0.0f});
    arrow->targetTransform = &target;
    ASSERT_EQ(arrow->child, graphic);

    Advance(1.0f);
    EXPECT_NEAR(Vec3::Angle(go->transform().forward(), Vec3::right()), 0.0f, 1.0f) << "turns level, towards +x";
    EXPECT_TRUE(graphic->activeSelf());

    // The horizontal distance is √(0.5² + 0.5²) ≈ 0.71, below 1, while the full distance is above
    // 3; hiding must therefore ignore height.
    target.SetPosition({0.5f, 3.0f, 0.5f});
    Frames(1);
    EXPECT_FALSE(graphic->activeSelf()) << "within 1 horizontally, whatever the height";
}

}  // namespace
}  // namespace gy::test
