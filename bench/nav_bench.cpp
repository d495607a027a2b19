// Cost of moving the factory's workers: DetourCrowd steering 30 or 100 agents that shuttle between pickup
// and delivery points across a floor with machines in the way. Every run plays the same frames from the same
// seed, so the two crowd sizes are compared over the same kind of traffic.
// Goals (release build): 30 agents update in at most 0.5 ms a frame, and 100 agents cost at most 3.5 times
// what 30 do (printed after the table).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int kFrames = 3000;  // 50 s of play at 60 frames a second

std::map<int, double> microsecondsPerFrame;  // by crowd size, from the last run of each

gy::Vec3 Spot() { return {gy::Random::Range(-18.0f, 18.0f), 0, gy::Random::Range(-18.0f, 18.0f)}; }

void BM_CrowdUpdate(benchmark::State& state) {
    gy::Log::SetEchoLevel(gy::LogLevel::Warning);  // spots inside machines are reported, and that is fine here
    gy::Engine engine;
    for (int i = 0; i < 20; ++i) {
        gy::GameObject* machine = gy::GameObject::Create("machine");
        machine->transform().SetPosition(Spot());
        machine->AddComponent<gy::BoxCollider>()->SetSize({2, 1, 2});
    }
    gy::NavMeshSurface* floor = gy::GameObject::Create("floor")->AddComponent<gy::NavMeshSurface>();
    floor->size = {40, 0, 40};
    std::vector<gy::NavAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        gy::GameObject* worker = gy::GameObject::Create("worker");
        worker->transform().SetPosition(Spot());
        auto* agent = worker->AddComponent<gy::NavAgent>();
        agent->speed = 3.0f;
        agent->SetDestination(Spot());
        agents.push_back(agent);
    }
    engine.Frame();  // the mesh is built and the agents join
    gy::NavWorld& nav = engine.System<gy::NavWorld>();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        nav.AfterUpdate();
        // A worker whose spot lies inside a machine ends beside it: arriving there counts too.
        for (gy::NavAgent* agent : agents) {
            if (!agent->pathPending() && agent->remainingDistance() < 0.11f) agent->SetDestination(Spot());
        }
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    microsecondsPerFrame[static_cast<int>(state.range(0))] = spent.count() / static_cast<double>(state.iterations());
    state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CrowdUpdate)->Arg(30)->Arg(100)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_BuildNavMesh(benchmark::State& state) {
    gy::Engine engine;
    for (int i = 0; i < 50; ++i) {
        gy::GameObject* machine = gy::GameObject::Create("machine");
        machine->transform().SetPosition(Spot());
        machine->AddComponent<gy::BoxCollider>()->SetSize({2, 1, 2});
    }
    gy::NavMeshSurface* floor = gy::GameObject::Create("floor")->AddComponent<gy::NavMeshSurface>();
    floor->size = {40, 0, 40};
    for (auto _ : state) floor->Rebuild();
}
BENCHMARK(BM_BuildNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto small = microsecondsPerFrame.find(30), large = microsecondsPerFrame.find(100);
    if (small != microsecondsPerFrame.end() && large != microsecondsPerFrame.end()) {
        std::printf("crowd: 30 agents %.0f us a frame, 100 agents %.0f us a frame, ratio %.2f (goal <= 3.5)\n",
                    small->second, large->second, large->second / small->second);
    }
    return 0;
}
