// Thirty workers on one floor in full swing: five forklift factories feeding a line and five sale worker
// factories emptying its parking, every factory hired to its last count stage; then the thirty spread over
// the five-area factory, three of each kind per area. Prints the cost of a frame,
// the heap allocations a frame makes and the trips the workers finished while timed. The workers' own trips
// allocate nothing, and the boxes they load are the sold cars recycled by the object spawner. On the one
// floor fifteen forklifts bring more boxes than its one line turns into sales, so the boxes there keep
// growing in number and each one more is made anew; the five-area factory keeps up with its workers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/Game.h"
#include "content/HudBuilder.h"
#include "content/MoneyTemplateBuilder.h"
#include "content/ParkingBuilder.h"
#include "content/ProductionLineBuilder.h"
#include "content/ShowroomBuilder.h"
#include "content/WorkerFactoryBuilder.h"
#include "content/WorldKit.h"
#include "frame/ObjectPooler.h"
#include "frame/ObjectSpawner.h"
#include "frame/ParticlePooler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "production/ConveyorMachineFactory.h"
#include "progression/NPCSlaveUtilities.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "sales/SaleArea.h"
#include "support/FullSwing.h"
#include "workers/Forklift.h"

namespace {

using namespace gy;

constexpr int kFactoriesOfEachKind = 5;
constexpr float kFloorSide = 40.0f;
constexpr float kWarmUpSeconds = 60.0f;

void BuildWorkersFloor(Scene&) {
    BuildHud();
    world_kit::BuildWalledFloor(kFloorSide, kFloorSide);
    GameObject::Create("ObjectSpawner")->AddComponent<ObjectSpawner>()->Pools.push_back({"ResourceItem", "ResourceItem"});
    auto* particles = GameObject::Create("ParticlePooler")->AddComponent<ParticlePooler>();
    MoneyTemplates::AddPools(*Engine::Current().FindFirstObjectOfType<ObjectPooler>(), *particles);
    ConveyorMachineManager* lines = BuildConveyorMachineManager(nullptr);
    ParkingArea* parking = BuildParkingArea(nullptr, {14.0f, 0.0f, -6.0f}, "BenchParking", 1);
    SaleArea* showroom = BuildShowroom(nullptr, {0.0f, 0.0f, 12.0f}, CargoType::BLUE, 1, "BenchShowroom");
    const ProductionLine line =
        BuildProductionLine(*lines, nullptr, {-8.0f, 0.0f, 0.0f}, CargoType::BLUE, 1, "BenchLine", parking, showroom);
    for (int i = 0; i < kFactoriesOfEachKind; ++i) {
        const float x = -16.0f + 4.0f * static_cast<float>(i);
        const std::string id = std::to_string(i);
        NPCSlaveUtilities::SetNPCSlaveCountStage("BenchForklifts" + id, FactoryStage::Stage3);
        SaleNPCSlaveUtilities::SetNPCSlaveCountStage("BenchSellers" + id, FactoryStage::Stage3);
        const ProductionWorkerSite site{{x, 0.0f, -17.0f}, {{x, 0.0f, -13.0f}, {x + 1.5f, 0.0f, -11.0f}}, {}};
        BuildNPCFactory(nullptr, *line.factory, site, 1, "BenchForklifts" + id);
        BuildSaleNPCFactory(nullptr, *parking, *showroom, {17.0f, 0.0f, -16.0f + 4.0f * static_cast<float>(i)}, 1,
                            "BenchSellers" + id);
    }
    BuildWorkerNavFloor(kFloorSide, kFloorSide);
}

void BM_ThirtyWorkersInFullSwing(benchmark::State& state) {
    PlayerPrefs::Use(nullptr);  // an in-memory save: the workers write nothing while they work
    Engine engine(Engine::Options{7});
    RegisterGame(engine);
    engine.sceneManager().Register("WorkersBenchScene", BuildWorkersFloor);
    engine.sceneManager().LoadScene("WorkersBenchScene");
    engine.Frame();
    long trips = 0;
    std::vector<Forklift*> workers;
    engine.FindObjectsOfType(workers);
    for (Forklift* worker : workers) worker->OnReachedDestination.Add([&trips] { ++trips; });
    engine.Advance(kWarmUpSeconds);

    const long tripsBefore = trips;
    const long allocationsBefore = bench::AllocationCount();
    const auto wallBefore = std::chrono::steady_clock::now();
    long frames = 0;
    for (auto _ : state) {
        engine.Frame();
        ++frames;
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallBefore;
    const auto perFrame = [&](double total) { return total / static_cast<double>(frames); };
    state.counters["workers"] = static_cast<double>(workers.size());
    state.counters["ms_per_frame"] = perFrame(wall.count());
    state.counters["allocs_per_frame"] = perFrame(static_cast<double>(bench::AllocationCount() - allocationsBefore));
    state.counters["trips"] = static_cast<double>(trips - tripsBefore);
}
// Half a minute of game time.
BENCHMARK(BM_ThirtyWorkersInFullSwing)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// The same thirty workers at work in the five-area factory in full swing: three forklifts and three sale
// workers in every area, driving the whole factory's floor beside the bot, every line and showroom busy.
void BM_FiveAreaFactoryWithThirtyWorkers(benchmark::State& state) {
    bench::FactoryInFullSwing factory(0, bench::FactorySize::FiveAreas, bench::Workers::AllHired);
    factory.Measure(state);
}
BENCHMARK(BM_FiveAreaFactoryWithThirtyWorkers)->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace

BENCHMARK_MAIN();
