// Cost of moving the factory's workers: DetourCrowd steering 30 agents that shuttle between pickup and
// delivery points across a floor with machines in the way.
// Goal (release build): 30 agents update in at most 0.5 ms a frame.

#include <benchmark/benchmark.h>

#include <cmath>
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
    for (auto _ : state) {
        nav.AfterUpdate();
        for (gy::NavAgent* agent : agents) {
            const gy::Vec3 p = agent->transform().position();
            if (std::hypot(p.x - agent->destination().x, p.z - agent->destination().z) < 0.11f) {
                agent->SetDestination(Spot());
            }
        }
    }
    state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CrowdUpdate)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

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

BENCHMARK_MAIN();
