#include "support/FullSwing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <execinfo.h>
#include <unistd.h>

#include "app/Autopilot.h"
#include "carrying/Cargo.h"
#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "content/FactoryArea.h"
#include "content/Game.h"
#include "frame/ObjectSpawner.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "production/ConveyorMachineFactory.h"
#include "production/DropZone.h"
#include "production/RectangleDropZone.h"
#include "progression/NPCSlaveUtilities.h"
#include "progression/ParkingAreaUtilities.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "progression/UnlockableAreaUtilities.h"
#include "runner/RunnerContainer.h"
#include "sales/ParkingArea.h"
#include "sales/SaleArea.h"
#include "sales/ShowroomPlaces.h"
#include "sales/WorldMoney.h"

#if defined(__SANITIZE_ADDRESS__)
#define GEARYARD_COUNT_ALLOCATIONS 0
#else
#define GEARYARD_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> allocations{0};
// With GEARYARD_TRACE_ALLOCATIONS set, every allocation of a timed frame writes its call stack to stderr
// (raw addresses: resolve them with addr2line -f -C -e <benchmark>), to find what still allocates.
bool tracing = false;
thread_local bool inTrace = false;

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!tracing || inTrace) return;
    inTrace = true;  // backtrace itself may allocate
    std::array<void*, 32> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    constexpr char kMark[] = "--- allocation\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMark, sizeof(kMark) - 1);
    backtrace_symbols_fd(frames.data(), depth, STDERR_FILENO);
    inTrace = false;
}
}  // namespace

#if GEARYARD_COUNT_ALLOCATIONS
// The program's own malloc family, handing every call to glibc's: operator new and the C libraries all come
// through here, so nothing that allocates escapes the count.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    Count();
    return __libc_realloc(block, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}
void free(void* block) noexcept { __libc_free(block); }
}
#endif

namespace gy::bench {

long AllocationCount() { return GEARYARD_COUNT_ALLOCATIONS ? allocations.load(std::memory_order_relaxed) : -1; }

namespace {

constexpr int kParkedCars = 29;
constexpr int kPiles = 100;
constexpr int kStoredBoxes = 150;
constexpr int kLineFeed = 80;  // as many as the line's zone holds
constexpr float kWarmUpSeconds = 120.0f;  // the zone full, every machine at work, cars being sold, pools and
                                          // the lists that hold pooled objects grown to their working size
// In the first area alone the bot spends its money as it comes: it is given the time to hire the line's first
// forklift and buy what it can afford at first, so that the timed frames, which buy nothing, run the factory
// as it then stands.
constexpr float kFirstAreaWarmUpSeconds = 240.0f;
// With workers hired the boxes keep growing in number until every forklift's stack and every zone they feed is
// full, each one more made anew; only then is a frame steady.
constexpr float kWorkersWarmUpSeconds = 300.0f;
constexpr int kIdleRowLength = 50;
constexpr Vec3 kIdleCorner{-40.0f, 0.0f, -40.0f};  // outside the factory's walls

ResourceItem* SpawnBox(Vec3 at, CargoType type) {
    auto* item = ObjectSpawner::Instance()->Spawn("ResourceItem", at)->GetComponent<ResourceItem>();
    item->SetCargoType(type);
    return item;
}

void ParkFinishedCars(ParkingArea& parking, CargoType type) {
    for (int i = 0; i < kParkedCars; ++i) {
        ResourceItem* item = SpawnBox(parking.transform().position(), type);
        item->Cargo1()->SwitchCargoToAlVehicle();
        item->Cargo1()->OpenWheels();
        item->Cargo1()->SwitchAlVehicleToPainted();
        item->SetBelt();  // as the line leaves it: a car whose collider never came on could not be picked up
        item->SetParkingArea();
        parking.TryAddCar(item);
    }
}

void ThrowPiles(ShowroomPlaces& showroom, int piles) {
    RectangleDropZone& grid = *showroom.rectangleDropZone;
    for (int i = 0; i < piles && grid.CanGetPosition(); ++i) {
        auto [position, forward] = grid.GetPositionAndRotation();
        WorldMoney::SpawnMoney("WorldMoney1", position, forward, nullptr);
        grid.IncreaseCount();
    }
}

void LayIdleBoxes(int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 at = kIdleCorner + Vec3(static_cast<float>(i % kIdleRowLength), 0.0f,
                                           static_cast<float>(i / kIdleRowLength));
        SpawnBox(at, static_cast<CargoType>(i % kCargoTypeCount));
    }
}

// Boxes laid straight into a line's zone, as a carrier would leave them: one carrier cannot fill five zones
// faster than five lines empty them.
void FillZone(DropZone& zone, CargoType type, int count) {
    for (int i = 0; i < count; ++i) {
        ResourceItem* box = SpawnBox(zone.transform().position(), type);
        box->transform().SetLocalScale(Vec3::one() * ResourceItem::kScale);
        zone.resourceItems.push_back(box);
    }
    zone.SetBoxesPosition(false);
}

std::vector<FactoryArea*> AreasInOrder(Engine& engine) {
    std::vector<FactoryArea*> areas;
    engine.FindObjectsOfType(areas, true);
    std::sort(areas.begin(), areas.end(), [](auto* a, auto* b) { return a->levelId < b->levelId; });
    return areas;
}

void OpenEveryArea() {
    for (int i = 1; i <= kCargoTypeCount; ++i) {
        if (i > 1) UnlockableAreaUtilities::SetProgression("Area" + std::to_string(i), 101.0f);
        ParkingAreaUtilities::SetParkingCapacityStage("Parking" + std::to_string(i), ConveyorStage::Stage3);
    }
}

void HireEveryWorker(int areas) {
    for (int i = 1; i <= areas; ++i) {
        NPCSlaveUtilities::SetNPCSlaveCountStage("Forklifts" + std::to_string(i), FactoryStage::Stage3);
        SaleNPCSlaveUtilities::SetNPCSlaveCountStage("Sellers" + std::to_string(i), FactoryStage::Stage3);
    }
}

int TripsOf(const PlayTally::Figures& figures) {
    int trips = 0;
    for (const auto& [id, factory] : figures.workerTrips) trips += factory.trips;
    return trips;
}

void SwingEveryArea(Engine& engine) {
    for (FactoryArea* area : AreasInOrder(engine)) {
        RunnerContainer::Instance()->StoreNewBoxes(1, area->cargoType, kStoredBoxes / kCargoTypeCount);
        FillZone(*area->line->Zone(), area->cargoType, kLineFeed);
        ParkFinishedCars(*area->parking, area->cargoType);
        ThrowPiles(*area->showroom->showroomPlaces, RectangleDropZone::MaxCount);
    }
}

}  // namespace

FactoryInFullSwing::FactoryInFullSwing(int idleBoxes, FactorySize size, Workers workers) {
    folder_ = std::filesystem::temp_directory_path() / ("gearyard-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    save_ = SettingsStore::Open(folder_ / "save.db");
    PlayerPrefs::Use(save_.get());
    engine_ = std::make_unique<Engine>(Engine::Options{7});
    const bool fiveAreas = size == FactorySize::FiveAreas;
    if (fiveAreas) {
        OpenEveryArea();
    } else {
        ParkingAreaUtilities::SetParkingCapacityStage("Parking1", ConveyorStage::Stage3);
    }
    if (workers == Workers::AllHired) HireEveryWorker(fiveAreas ? kCargoTypeCount : 1);
    RegisterGame(*engine_);
    engine_->sceneManager().LoadScene("GameScene1");
    engine_->Frame();
    GameObject::Create("PlayTally")->AddComponent<PlayTally>()->figures = &figures_;
    bot_ = GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    // With every area open from the save, no area holds the purse back and the bot would drive from the far
    // end back to the first line to shop, leaving the parkings full for the whole timed window.
    bot_->buyUpgrades = !fiveAreas;
    if (fiveAreas) {
        SwingEveryArea(*engine_);
    } else {
        RunnerContainer::Instance()->StoreNewBoxes(1, CargoType::BLUE, kStoredBoxes);
        // More than the bot could carry, so the line's zone fills and the line never runs dry while timed; the
        // bot, which fetches boxes only with its stack empty, then spends its time on the cars.
        Player::IdleStack()->AddResourceItem(kLineFeed, CargoType::BLUE);
        ParkFinishedCars(*engine_->FindFirstObjectOfType<ParkingArea>(), CargoType::BLUE);
        ThrowPiles(*engine_->FindFirstObjectOfType<ShowroomPlaces>(), kPiles);
    }
    LayIdleBoxes(idleBoxes);
    engine_->Advance(workers == Workers::AllHired ? kWorkersWarmUpSeconds
                     : fiveAreas                  ? kWarmUpSeconds
                                                  : kFirstAreaWarmUpSeconds);
}

FactoryInFullSwing::~FactoryInFullSwing() {
    engine_.reset();
    PlayerPrefs::Use(nullptr);
    save_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void FactoryInFullSwing::Measure(benchmark::State& state) {
    const PlayTally::Figures before = figures_;
    const float startTime = Time::time();
    if (std::getenv("GEARYARD_TRACE_ALLOCATIONS")) {
        std::array<void*, 1> warm{};
        backtrace(warm.data(), 1);  // loads what backtrace needs before the count starts
        tracing = true;
    }
    // A purchase builds what it buys (a hired worker is a model of dozens of objects, and the first one takes
    // the navigation mesh), a moment of play rather than a steady frame: the timed frames drive, carry and
    // sell, and buy nothing.
    bot_->buyUpgrades = false;
    const auto wallBefore = std::chrono::steady_clock::now();
    long frames = 0;
    // Counted around each frame alone, so the benchmark's own bookkeeping stays out; the frames that allocate
    // at all tell a one-off from a leak in every frame.
    long allocations = 0;
    long allocatingFrames = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        engine_->Frame();
        const long made = AllocationCount() - before;
        allocations += made;
        if (made != 0) ++allocatingFrames;
        ++frames;
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallBefore;
    tracing = false;
    const double seconds = Time::time() - startTime;
    const auto perFrame = [&](double total) { return total / static_cast<double>(frames); };
    state.counters["ms_per_frame"] = perFrame(wall.count());
    state.counters["allocs_per_frame"] = perFrame(static_cast<double>(allocations));
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["cars_produced"] = figures_.carsProduced - before.carsProduced;
    state.counters["cars_sold"] = figures_.carsSold - before.carsSold;
    state.counters["cars_per_game_s"] = (figures_.carsProduced - before.carsProduced) / seconds;
    int fedLines = 0;
    for (const FactoryArea* area : AreasInOrder(*engine_)) {
        if (area->IsOpen() && !area->line->Zone()->resourceItems.empty()) ++fedLines;
    }
    state.counters["lines_with_boxes"] = fedLines;
    state.counters["worker_trips"] = TripsOf(figures_) - TripsOf(before);
    state.counters["boxes_by_workers"] = figures_.boxesDeliveredByWorkers - before.boxesDeliveredByWorkers;
}

}  // namespace gy::bench
