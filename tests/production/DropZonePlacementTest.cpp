/*
 * Tests two helpers that choose positions. RectangleDropZone turns its running count into a spot
 * and a layer, so the count is the state that these tests set or step before asking for a
 * position. RectangeSpawnArea takes its bounds from a renderer and draws random ground points
 * inside them.
 */
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "production/RectangeSpawnArea.h"
#include "production/RectangleDropZone.h"
#include "support/EngineTest.h"

namespace gy::test {
namespace {

class DropZonePlacementTest : public EngineTest {
protected:
    // A grid whose base spots stand in a row along z, 0.5 apart, from `at`.
    static RectangleDropZone* MakeGrid(Vec3 at, int spots) {
        GameObject* go = GameObject::Create("Grid");
        go->transform().SetPosition(at);
        // The quarter turn makes local z point along world +x, so the spots advance along world x
        // and face Vec3::right.
        go->transform().SetRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
        auto* grid = go->AddComponent<RectangleDropZone>();
        for (int i = 0; i < spots; ++i) {
            GameObject* spot = GameObject::Create("Spot", &go->transform());
            spot->transform().SetLocalPosition({0.0f, 0.0f, 0.5f * static_cast<float>(i)});
            grid->basePlaces.push_back(&spot->transform());
        }
        return grid;
    }
};

TEST_F(DropZonePlacementTest, GridHandsOutSpotsLayerByLayerUntil150AreInUse) {
    RectangleDropZone* grid = MakeGrid({1.0f, 0.0f, 2.0f}, 4);
    const auto spot = [&](int i) { return grid->basePlaces[static_cast<std::size_t>(i)]->position(); };
    // The spot is count % 4 and the layer is count / 4, each layer 0.5 high. Count 9 gives spot 1
    // and layer 2, hence 1.0 up.
    const struct {
        int count;
        Vec3 expected;
    } cases[] = {{0, spot(0)}, {3, spot(3)}, {4, spot(0) + Vec3{0, 0.5f, 0}}, {9, spot(1) + Vec3{0, 1.0f, 0}}};
    for (const auto& c : cases) {
        grid->count = c.count;
        const auto [position, forward] = grid->GetPositionAndRotation();
        EXPECT_NEAR(Vec3::Distance(position, c.expected), 0.0f, 1e-4f) << "count " << c.count;
        EXPECT_NEAR(Vec3::Distance(forward, Vec3::right()), 0.0f, 1e-4f) << "the base spot's facing";
    }

    grid->ResetCount();
    // Stops one short of the limit: at 149 a position is still available, at 150 it is not, and a
    // single decrease opens the grid again.
    for (int i = 0; i < 149; ++i) grid->IncreaseCount();
    EXPECT_TRUE(grid->CanGetPosition());
    grid->IncreaseCount();
    EXPECT_EQ(grid->count, RectangleDropZone::MaxCount);
    EXPECT_FALSE(grid->CanGetPosition());
    grid->DecreaseCount();
    EXPECT_TRUE(grid->CanGetPosition());
}

TEST_F(DropZonePlacementTest, GridNeverCountsBelowZeroNorFailsWithoutBaseSpots) {
    RectangleDropZone* grid = MakeGrid({3.0f, 0.0f, 4.0f}, 0);
    grid->DecreaseCount();
    EXPECT_EQ(grid->count, 0);
    // With no base spots each count is a layer of its own: 2 × 0.5 = 1.0 above the grid.
    grid->count = 2;
    EXPECT_NEAR(Vec3::Distance(grid->GetPositionAndRotation().first, Vec3{3.0f, 1.0f, 4.0f}), 0.0f, 1e-4f)
        << "its own place is the one spot";
}

TEST_F(DropZonePlacementTest, SpawnAreaPicksGroundPointsInsideItsRenderer) {
    engine().BeginBuildBatch();
    GameObject* go = GameObject::Create("MoneyArea");
    go->transform().SetPosition({10.0f, 0.3f, -5.0f});
    go->transform().SetLocalScale({4.0f, 1.0f, 2.0f});
    auto* area = go->AddComponent<RectangeSpawnArea>();
    // The renderer has to be assigned before the batch closes, since the bounds are read right
    // afterwards. The scale of 4 by 2 around (10, -5) gives x from 8 to 12 and z from -6 to -4.
    area->spawnRenderer = go->AddComponent<MeshRenderer>(MeshFactory::Plane(), nullptr);
    engine().EndBuildBatch();

    EXPECT_NEAR(area->spawnBounds.min.x, 8.0f, 1e-4f);
    EXPECT_NEAR(area->spawnBounds.max.z, -4.0f, 1e-4f);
    float lowestX = 100.0f;
    float highestX = -100.0f;
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = area->GetRandomPosXZ();
        // Points lie on the ground at y = 0, although the area itself stands at 0.3.
        EXPECT_EQ(point.y, 0.0f);
        EXPECT_GE(point.z, -6.0f);
        EXPECT_LE(point.z, -4.0f);
        lowestX = std::min(lowestX, point.x);
        highestX = std::max(highestX, point.x);
    }
    EXPECT_GE(lowestX, 8.0f);
    EXPECT_LE(highestX, 12.0f);
    // The width is 4, so 200 even draws span more than 3 with near certainty, while points bunched
    // around the centre would not.
    EXPECT_GT(highestX - lowestX, 3.0f) << "spread over the whole width";
}

}  // namespace
}  // namespace gy::test
