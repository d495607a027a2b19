/*
 * Lets the whole demo area run by itself for 300 s of game time and checks that no worker stalls.
 * Callbacks on each worker note its arrivals and the longest pause between them, while two
 * counters follow cars from the parking to the showroom. All callbacks are added before time
 * advances, and the results are judged once at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/Game.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "production/DropZone.h"
#include "sales/ParkingArea.h"
#include "sales/SaleArea.h"
#include "workers/Forklift.h"
#include "workers/NPCFactory.h"
#include "workers/SaleNPCFactory.h"

namespace gy::test {
namespace {

// The demo area with every worker hired, left alone for a few game minutes: each one keeps finishing trips.
class WorkerSoakTest : public EngineTest {};

TEST_F(WorkerSoakTest, EveryWorkerOfAFullAreaCompletesATripAtLeastEveryTwoMinutesAndTheAreaSellsWithNoPlayer) {
    constexpr float kLongestGap = 120.0f;
    constexpr float kSoak = 300.0f;
    RegisterGame(engine());
    engine().sceneManager().LoadScene("WorkersDemoScene");
    Frames(2);
    std::vector<Forklift*> workers;
    // The casts give both factories one common pointer type for the list. A factory that was not
    // found stays null through the cast and is caught by the assertion.
    for (const WorkerFactory* factory : {static_cast<WorkerFactory*>(engine().FindFirstObjectOfType<NPCFactory>()),
                                         static_cast<WorkerFactory*>(engine().FindFirstObjectOfType<SaleNPCFactory>())}) {
        ASSERT_NE(factory, nullptr);
        EXPECT_EQ(factory->slaves.size(), 3u);
        workers.insert(workers.end(), factory->slaves.begin(), factory->slaves.end());
    }
    std::map<const Forklift*, float> lastArrival;
    std::map<const Forklift*, float> longestGap;
    std::map<const Forklift*, int> trips;
    for (Forklift* worker : workers) {
        // The first gap is counted from time 0, so a late first arrival counts as a pause too.
        lastArrival[worker] = 0.0f;
        // The worker is captured by value because the loop variable changes; the maps are captured
        // by reference and live until the test ends.
        worker->OnReachedDestination.Add([&, worker] {
            const float now = Time::time();
            longestGap[worker] = std::max(longestGap[worker], now - lastArrival[worker]);
            lastArrival[worker] = now;
            ++trips[worker];
        });
    }
    int parked = 0;
    int delivered = 0;
    engine().FindFirstObjectOfType<ParkingArea>()->OnCarParked.Add([&](ResourceItem*) { ++parked; });
    engine().FindFirstObjectOfType<SaleArea>()->dropZone->OnItemCollected.Add([&](ResourceItem*) { ++delivered; });
    Advance(kSoak);
    EXPECT_GT(parked, 20) << "forklifts alone keep the line making cars";
    EXPECT_GT(delivered, 20) << "and sale workers alone carry them to the showroom";
    for (const Forklift* worker : workers) {
        SCOPED_TRACE(worker->gameObject().name());
        EXPECT_GE(trips[worker], 4);
        // Adds the stretch from the last arrival to the end, which no callback measures. A worker
        // that stops at 150 s has a gap of 300 - 150 = 150 and fails, even if its earlier gaps
        // were short.
        EXPECT_LT(std::max(longestGap[worker], kSoak - lastArrival[worker]), kLongestGap);
    }
}

}  // namespace
}  // namespace gy::test
