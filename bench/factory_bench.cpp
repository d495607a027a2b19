// The first factory scene in full swing: every machine busy, 30 parked cars, 150 money piles on the floor and
// the autopilot driving. Prints the cost of a frame and the heap allocations a steady frame makes (goal: at
// most 1 ms and none).
// The counting allocator below hands out malloc'd blocks; g++ cannot see that every delete frees them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/Autopilot.h"
#include "app/PlayTally.h"
#include "carrying/Cargo.h"
#include "carrying/ResourceItem.h"
#include "content/Game.h"
#include "frame/ObjectSpawner.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "production/RectangleDropZone.h"
#include "progression/ParkingAreaUtilities.h"
#include "runner/RunnerContainer.h"
#include "sales/ParkingArea.h"
#include "sales/ShowroomPlaces.h"
#include "sales/WorldMoney.h"

namespace {
std::atomic<long> allocations{0};
}

// Every allocation of the program passes here, so the benchmark can count those a frame makes.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

constexpr int kParkedCars = 30;
constexpr int kPiles = 150;

void ParkFinishedCars(gy::ParkingArea& parking) {
    for (int i = 0; i < kParkedCars; ++i) {
        gy::GameObject* object = gy::ObjectSpawner::Instance()->Spawn("ResourceItem", parking.transform().position());
        auto* item = object->GetComponent<gy::ResourceItem>();
        item->SetCargoType(gy::CargoType::BLUE);
        item->Cargo1()->SwitchCargoToAlVehicle();
        item->Cargo1()->OpenWheels();
        item->Cargo1()->SwitchAlVehicleToPainted();
        item->SetParkingArea();
        parking.TryAddCar(item);
    }
}

void ThrowPiles(gy::ShowroomPlaces& showroom) {
    gy::RectangleDropZone& grid = *showroom.rectangleDropZone;
    for (int i = 0; i < kPiles && grid.CanGetPosition(); ++i) {
        auto [position, forward] = grid.GetPositionAndRotation();
        gy::WorldMoney::SpawnMoney("WorldMoney1", position, forward, nullptr);
        grid.IncreaseCount();
    }
}

void BM_FactoryInFullSwing(benchmark::State& state) {
    gy::Engine engine(gy::Engine::Options{7});
    gy::ParkingAreaUtilities::SetParkingCapacityStage("Parking1", gy::ConveyorStage::Stage3);
    gy::RegisterGame(engine);
    engine.sceneManager().LoadScene("GameScene1");
    engine.Frame();
    gy::PlayTally::Figures figures;
    gy::GameObject::Create("PlayTally")->AddComponent<gy::PlayTally>()->figures = &figures;
    auto* bot = gy::GameObject::Create("Autopilot")->AddComponent<gy::Autopilot>();
    bot->collectMoney = false;  // the piles stay on the floor
    gy::RunnerContainer::Instance()->StoreNewBoxes(1, gy::CargoType::BLUE, 150);
    ParkFinishedCars(*engine.FindFirstObjectOfType<gy::ParkingArea>());
    ThrowPiles(*engine.FindFirstObjectOfType<gy::ShowroomPlaces>());
    engine.Advance(40.0f);  // boxes delivered, every machine at work

    long framesTimed = 0;
    const long allocationsBefore = allocations.load();
    for (auto _ : state) {
        engine.Frame();
        ++framesTimed;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(framesTimed);
    state.counters["boxes_delivered"] = figures.boxesDelivered;
    state.counters["cars_produced"] = figures.carsProduced;
}
BENCHMARK(BM_FactoryInFullSwing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
