/*
 * Follows the production forklifts from their saved stages through whole trips: spawning, speed,
 * loading, hiding, delivery and avoiding the player. Stages and the resource order are set first,
 * then Load brings up the scene, and only then are workers fetched from the factory. Most tests
 * let the game run until a worker's flag changes, with a time limit so that a stuck worker fails
 * the test. A trip shows as isLoadedWithResource turning true at the pickup and false at the
 * line's drop zone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "carrying/Cargo.h"
#include "carrying/ResourceContainer.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "progression/NPCSlaveUtilities.h"
#include "workers/NPCSlave.h"
#include "workers/WorkersScene.h"

namespace gy::test {
namespace {

std::vector<MeshRenderer*> RenderersBelow(const GameObject& object) {
    std::vector<MeshRenderer*> renderers;
    object.GetComponentsInChildren(renderers, true);
    return renderers;
}

// An empty list gives false for either state, since all_of alone would be true for it and a check
// could pass without a single renderer. A mix of enabled and disabled also gives false both ways,
// so false for one state does not mean the other holds.
bool AllEnabled(const std::vector<MeshRenderer*>& renderers, bool enabled) {
    return !renderers.empty() &&
           std::all_of(renderers.begin(), renderers.end(), [enabled](const MeshRenderer* r) { return r->enabled() == enabled; });
}

// Leaves out the height, so a difference in y between two objects does not count as distance.
float GroundDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

using ProductionWorkersTest = WorkersTest;

TEST_F(ProductionWorkersTest, TheSavedCountStageSpawnsItsWorkersAndADamagedStageIsClamped) {
    struct Case {
        int saved;
        std::size_t workers;
    };
    // The stage is limited to 0 to 3: 99 becomes 3 and -4 becomes 0, and the worker count equals
    // the stage.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{99, 3}, Case{-4, 0}}) {
        SCOPED_TRACE(c.saved);
        // Written under the raw key, because this way numbers outside the stage range can be saved
        // too.
        PlayerPrefs::SetInt(std::string("npcslave_count") + kForklifts, c.saved);
        Load();
        EXPECT_EQ(forklifts->slaves.size(), c.workers);
        EXPECT_EQ(static_cast<int>(forklifts->countStage), static_cast<int>(c.workers));
    }
}

TEST_F(ProductionWorkersTest, RestoredWorkersTakeTheFirstPickupPointsAndABoughtThirdTheNextThenTheDisplayStaysOff) {
    NPCSlaveUtilities::SetNPCSlaveCountStage(kForklifts, FactoryStage::Stage2);
    Load();
    ASSERT_EQ(forklifts->slaves.size(), 2u);
    EXPECT_EQ(forklifts->slaves[0]->startPosition, kPickupPoints[0]);
    EXPECT_EQ(forklifts->slaves[1]->startPosition, kPickupPoints[1]);
    GameObject& display = *forklifts->forkliftSpawnFakeModel;
    // A copy taken before the jump, to compare with where the display stands afterwards.
    const Vec3 displayAt = display.transform().position();
    EXPECT_TRUE(AllEnabled(RenderersBelow(display), true)) << "a third worker can still be bought";

    bool completed = false;
    forklifts->InstantiateSlaveWithAnim([&] { completed = true; });
    Advance(0.1f);
    EXPECT_TRUE(forklifts->forkliftSpawnFakeModelTrail->activeSelf()) << "the display forklift jumps with its trail";
    // Half a second in all, by which time the jump must be over and the callback called. The third
    // worker is looked up only after both are confirmed.
    Advance(0.4f);
    ASSERT_TRUE(completed);
    ASSERT_EQ(forklifts->slaves.size(), 3u);
    EXPECT_EQ(forklifts->slaves[2]->startPosition, kPickupPoints[2]);
    EXPECT_EQ(display.transform().position(), displayAt) << "back on its stand after the jump";
    EXPECT_FALSE(forklifts->forkliftSpawnFakeModelTrail->activeSelf());
    EXPECT_TRUE(AllEnabled(RenderersBelow(display), false)) << "nothing more to buy";

    NPCSlaveUtilities::SetNPCSlaveCountStage(kForklifts, FactoryStage::Stage3);  // as the bought upgrade saves it
    Load();
    EXPECT_EQ(forklifts->slaves.size(), 3u);
    // The display is fetched from the factory again after the reload, not through the reference
    // taken before it.
    EXPECT_TRUE(AllEnabled(RenderersBelow(*forklifts->forkliftSpawnFakeModel), false));
}

TEST_F(ProductionWorkersTest, AtSpeedStageOneAWorkerDrivesAtThreeEmptyAndAtOnePointEightLoaded) {
    NPCSlaveUtilities::SetNPCSlaveCountStage(kForklifts, FactoryStage::Stage1);
    NPCSlaveUtilities::SetNPCSlaveSpeedStage(kForklifts, FactoryStage::Stage1);
    Load();
    auto* worker = WorkerOf<NPCSlave>(*forklifts, 0);
    ASSERT_NE(worker, nullptr);
    EXPECT_FLOAT_EQ(worker->agent->speed, 3.0f);
    float fastestEmpty = 0.0f;
    // The condition also samples the velocity each time it is evaluated, so the highest speed of
    // the empty leg is known when the load arrives. This shows that the worker really reaches the
    // speed its agent is set to.
    ASSERT_TRUE(RunUntil(30.0f, [&] {
        fastestEmpty = std::max(fastestEmpty, worker->agent->velocity().magnitude());
        return worker->isLoadedWithResource;
    }));
    EXPECT_NEAR(fastestEmpty, 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(worker->agent->speed, 1.8f);
    float fastestLoaded = 0.0f;
    ASSERT_TRUE(RunUntil(40.0f, [&] {
        fastestLoaded = std::max(fastestLoaded, worker->agent->velocity().magnitude());
        return !worker->isLoadedWithResource;
    }));
    EXPECT_NEAR(fastestLoaded, 1.8f, 0.05f);
    EXPECT_FLOAT_EQ(worker->agent->speed, 3.0f);
}

TEST_F(ProductionWorkersTest, ALoadTheZoneDidNotTakeStaysAboardAndGoesWithTheNextTrip) {
    NPCSlaveUtilities::SetNPCSlaveCountStage(kForklifts, FactoryStage::Stage1);
    Load();
    auto* worker = WorkerOf<NPCSlave>(*forklifts, 0);
    ASSERT_NE(worker, nullptr);
    int collected = 0;
    lineZone->OnItemCollected.Add([&](ResourceItem*) { ++collected; });
    // The worker still ends its visit here: isLoadedWithResource turns false although the box
    // stays in the container. The flag tells the leg of the trip, not whether anything is aboard.
    lineZone->isActive = false;  // the zone takes nothing on this visit
    ASSERT_TRUE(RunUntil(30.0f, [&] { return worker->isLoadedWithResource; }));
    ASSERT_TRUE(RunUntil(40.0f, [&] { return !worker->isLoadedWithResource; }));
    EXPECT_EQ(worker->GetContainer()->BoxCount(), 1) << "driven back with its load";
    lineZone->isActive = true;
    // The next pickup adds one box to the one left over, 1 + 1 = 2, and the active zone then takes
    // both in a single visit.
    ASSERT_TRUE(RunUntil(40.0f, [&] { return worker->isLoadedWithResource; }));
    EXPECT_EQ(worker->GetContainer()->BoxCount(), 2);
    ASSERT_TRUE(RunUntil(40.0f, [&] { return !worker->isLoadedWithResource; }));
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(worker->GetContainer()->BoxCount(), 0);
}

TEST_F(ProductionWorkersTest, AWorkerIsHiddenWhileItLoadsInsideItsAreaAndShowsAgainWithItsLoadOnLeaving) {
    NPCSlaveUtilities::SetNPCSlaveCountStage(kForklifts, FactoryStage::Stage1);
    Load();
    auto* worker = WorkerOf<NPCSlave>(*forklifts, 0);
    ASSERT_NE(worker, nullptr);
    // Collected before the first load, so the list holds the forklift's own renderers; the load is
    // checked separately below.
    const std::vector<MeshRenderer*> renderers = RenderersBelow(worker->gameObject());
    // The three waits follow the order of a visit: hidden on entering the area, loaded while
    // hidden, shown after leaving.
    ASSERT_TRUE(RunUntil(30.0f, [&] { return !worker->isVisible; }));
    EXPECT_TRUE(AllEnabled(renderers, false));
    EXPECT_FALSE(worker->trailParticlesHolder->activeSelf());
    ASSERT_TRUE(RunUntil(10.0f, [&] { return worker->isLoadedWithResource; }));
    ASSERT_EQ(worker->GetContainer()->BoxCount(), 1);
    const Cargo& load = *worker->GetContainer()->StackList()[0]->cargo;
    ASSERT_TRUE(RunUntil(10.0f, [&] { return worker->isVisible; }));
    EXPECT_GT(GroundDistance(worker->transform().position(), kPickupPoints[0]), 1.0f) << "shown once out of the area";
    EXPECT_TRUE(AllEnabled(renderers, true));
    EXPECT_TRUE(worker->trailParticlesHolder->activeSelf());
    ASSERT_NE(load.cars[0].metalCube, nullptr);
    EXPECT_TRUE(load.cars[0].metalCube->activeSelf()) << "the load shows with the worker";
}

TEST_F(ProductionWorkersTest, AWorkerTurnsSeeThroughWhileThePlayersVehicleTouchesItAndSteersRoundItsWay) {
    NPCSlaveUtilities::SetNPCSlaveCountStage(kForklifts, FactoryStage::Stage1);
    Load();
    auto* worker = WorkerOf<NPCSlave>(*forklifts, 0);
    ASSERT_NE(worker, nullptr);
    const MeshRenderer* body = worker->slaveRenderers.front();
    // A copy of the materials, needed because the worker's own list is changed while it is faded.
    const auto painted = body->materials;
    player->transform().SetPosition(worker->transform().position());  // driven right into it
    Frames(3);
    EXPECT_EQ(body->materials.front(), worker->fadedForkliftMaterial);
    player->transform().SetPosition(kPlayerCorner);
    Frames(3);
    EXPECT_EQ(body->materials, painted);

    // Parked across the worker's way to its pickup point, the vehicle is driven round, not through.
    player->transform().SetPosition((worker->transform().position() + kPickupPoints[0]) * 0.5f);
    // Starts high so that the first measured distance replaces it; from then on it keeps the
    // nearest approach.
    float closest = 100.0f;
    EXPECT_TRUE(RunUntil(30.0f, [&] {
        closest = std::min(closest, GroundDistance(worker->transform().position(), player->transform().position()));
        return worker->hasReachedLastDestination;
    }));
    EXPECT_GT(closest, 1.0f);
}

TEST_F(ProductionWorkersTest, WithABlueAndRedOrderTheLoadsAlternate) {
    // Set before Load, so the scene starts with both colours in its order.
    resourceOrder = {CargoType::BLUE, CargoType::RED};
    NPCSlaveUtilities::SetNPCSlaveCountStage(kForklifts, FactoryStage::Stage1);
    Load();
    auto* worker = WorkerOf<NPCSlave>(*forklifts, 0);
    ASSERT_NE(worker, nullptr);
    std::vector<CargoType> loads;
    for (int trip = 0; trip < 3; ++trip) {
        ASSERT_TRUE(RunUntil(40.0f, [&] { return worker->isLoadedWithResource; }));
        // The type is read while the load is aboard, before waiting for the delivery.
        loads.push_back(worker->GetCurrentCargoType());
        ASSERT_TRUE(RunUntil(40.0f, [&] { return !worker->isLoadedWithResource; }));
    }
    // Only the alternation is checked, not which colour comes first: blue, red, blue and red,
    // blue, red would both pass.
    EXPECT_NE(loads[0], loads[1]);
    EXPECT_EQ(loads[0], loads[2]);
}

}  // namespace
}  // namespace gy::test
