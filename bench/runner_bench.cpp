// A run in full swing: 60 cars in the swinging line behind the vehicle, driving along a track of twenty
// islands, each with its loose cars, its adder, multiplier, upgrade and drop gates and three obstacles, all
// live in the physics world. The vehicle sways across the lane as a finger would steer it; the line passes an
// upgrade gate on every island (the cars are at the played level's limit, so the gate leaves them as they
// are) and keeps clear of the rest. Prints the cost of a frame of game work (headless, so no drawing) and
// the heap blocks a steady frame asks for. Goal: at most 1 ms and no allocation a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "frame/ObjectPooler.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "runner/AdderGate.h"
#include "runner/CarDropGate.h"
#include "runner/CarDropZone.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarCollisionDetector.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/MultiplierGate.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "runner/RunnerStationaryObstacle.h"
#include "runner/UpgradeGate.h"
#include "support/FullSwing.h"

namespace {

using namespace gy;

constexpr int kCars = 60;
constexpr int kIslands = 20;
constexpr float kIslandLength = 30.0f;
constexpr float kSideX = 7.0f;  // beside the lane: the line sways within about ±3.5
constexpr float kForwardSpeed = 10.0f;
constexpr float kSwayAmplitude = 2.0f;
constexpr int kWarmFrames = 240;

Collider* AddTriggerBox(GameObject& go, Vec3 size) {
    auto* box = go.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return box;
}

GameObject* MakeCar(Transform* parent) {
    GameObject* root = GameObject::Create("Car", parent);
    root->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* car = root->AddComponent<CollectableCar>();
    car->carCollider = AddTriggerBox(*root, {1.5f, 1.0f, 1.5f});
    root->AddComponent<CollectableCarCollisionDetector>();
    car->modelHolder = &GameObject::Create("Models", &root->transform())->transform();
    for (int level = 0; level < kCargoTypeCount; ++level) {
        car->carModels.push_back(&GameObject::Create("Model", car->modelHolder)->transform());
    }
    car->SetCarLevel(0);
    return root;
}

template <typename T>
T* MakeGate(Vec3 at, float width = 3.0f) {
    GameObject* go = GameObject::Create("Gate");
    go->transform().SetPosition(at);
    T* gate = go->AddComponent<T>();
    gate->gateCollider = AddTriggerBox(*go, {width, 1.0f, 0.5f});
    return gate;
}

void MakeIsland(float z, CarDropZone* dropZone) {
    for (float side : {-1.0f, 1.0f}) {
        GameObject* loose = MakeCar(nullptr);
        loose->transform().SetPosition({side * kSideX, 0.0f, z + 5.0f});
        GameObject* obstacle = GameObject::Create("Obstacle");
        obstacle->transform().SetPosition({side * kSideX, 0.0f, z + 12.0f});
        auto* presser = obstacle->AddComponent<RunnerStationaryObstacle>();
        presser->obstacleType = ObstacleType::PRESSER;
        presser->obstacleCollider = AddTriggerBox(*obstacle, {2.0f, 1.0f, 2.0f});
    }
    GameObject* saw = GameObject::Create("Obstacle");
    saw->transform().SetPosition({kSideX, 0.0f, z + 20.0f});
    saw->AddComponent<RunnerStationaryObstacle>()->obstacleCollider = AddTriggerBox(*saw, {2.0f, 1.0f, 2.0f});

    MakeGate<AdderGate>({-kSideX, 0.0f, z + 8.0f})->minAddAmount = 2;
    MakeGate<MultiplierGate>({kSideX, 0.0f, z + 8.0f})->amount = 2;
    MakeGate<CarDropGate>({-kSideX, 0.0f, z + 24.0f})->SetDropZone(dropZone);
    MakeGate<UpgradeGate>({0.0f, 0.0f, z + 16.0f}, 10.0f);  // across the lane: the whole line passes it
}

class RunInFullSwing {
public:
    RunInFullSwing() : engine_(Engine::Options{7}) {
        engine_.templates().Register("CollectableCar", [](Transform* parent) { return MakeCar(parent); });
        engine_.BeginBuildBatch();
        GameObject::Create("Pooler")->AddComponent<ObjectPooler>()->Pools.push_back(
            {CollectableCarStackManager::kPoolTag, "CollectableCar", kCars + 20});

        auto* levels = GameObject::Create("RunnerLevels")->AddComponent<RunnerLevelGeneratorManager>();
        levels->runnerEndPivotPoint = &GameObject::Create("PlayArea")->transform();
        auto* played = GameObject::Create("PlayedLevel")->AddComponent<RunnerLevelGenerator>();
        played->SetEnabled(false);  // the track below stands for its islands
        levels->_lastPlayedLevel = played;

        GameObject* zone = GameObject::Create("CarDropZone");
        zone->transform().SetPosition({0.0f, 0.0f, kIslands * kIslandLength + 20.0f});
        auto* dropZone = zone->AddComponent<CarDropZone>();
        for (int i = 0; i < kIslands; ++i)
            MakeIsland(static_cast<float>(i) * kIslandLength + 10.0f, dropZone);

        vehicle_ = GameObject::Create("Vehicle");
        body_ = vehicle_->AddComponent<Rigidbody>();
        body_->SetKinematic(true);
        vehicle_->AddComponent<CollectableCar>()->carCollider = AddTriggerBox(*vehicle_, {1.5f, 1.0f, 1.5f});
        stack_ = vehicle_->AddComponent<CollectableCarStackManager>();
        stack_->stackPivot = &vehicle_->transform();
        stack_->stackDirection = {0.0f, 0.0f, -1.0f};
        engine_.EndBuildBatch();

        stack_->AddCar(kCars);
        for (int i = 0; i < kWarmFrames; ++i) Frame();
    }

    void Frame() {
        const float t = Time::time();
        body_->SetVelocity({kSwayAmplitude * std::cos(t), 0.0f, kForwardSpeed});
        engine_.Frame();
    }

    void Measure(benchmark::State& state) {
        const long allocationsBefore = bench::AllocationCount();
        const auto wallBefore = std::chrono::steady_clock::now();
        long frames = 0;
        for (auto _ : state) {
            Frame();
            ++frames;
        }
        const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallBefore;
        // Read before the counters below allocate their entries.
        const long allocations = bench::AllocationCount() - allocationsBefore;
        const auto perFrame = [&](double total) { return total / static_cast<double>(frames); };
        state.counters["ms_per_frame"] = perFrame(wall.count());
        state.counters["allocs_per_frame"] = perFrame(static_cast<double>(allocations));
        state.counters["cars_in_line"] = stack_->CarCount();
        state.counters["vehicle_z"] = vehicle_->transform().position().z;
    }

private:
    Engine engine_;
    GameObject* vehicle_ = nullptr;
    Rigidbody* body_ = nullptr;
    CollectableCarStackManager* stack_ = nullptr;
};

void BM_RunInFullSwing(benchmark::State& state) {
    RunInFullSwing run;
    run.Measure(state);
}
// 3000 frames of 1/60 s: 50 s of driving, 500 units, most of the track.
BENCHMARK(BM_RunInFullSwing)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
