// Cost of moving the factory's workers: DetourCrowd steering 30 or 100 agents that shuttle between pickup
// and delivery points across a floor with machines in the way. Every run plays the same frames from the same
// seed, so the crowd sizes are compared over the same kind of traffic.
// Our factory holds up to about 30 workers: 30 in one 40 m area is as crowded as it gets. 100 workers are
// measured over 2 × 2 areas just as crowded (with as many machines a square metre), because a worker's cost
// grows with the workers within avoiding reach: packing 100 into one area measures a crush that no scene of
// ours holds. That crush is run too and printed apart, without a goal.
// Goals (release build): 30 agents update in at most 0.5 ms a frame, and 100 agents cost at most 3.5 times
// what 30 do at the same crowding (printed after the table).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int kFrames = 3000;  // 50 s of play at 60 frames a second

constexpr float kAreaSide = 40.0f;  // metres, for a factory area of 30 workers
constexpr float kMachinesPerSquareMetre = 20.0f / (kAreaSide * kAreaSide);

std::map<std::pair<int, int>, double> microsecondsPerFrame;  // by crowd size and areas a side, from the last run

float Between(float reach) { return gy::Random::Range(-reach, reach); }

// The floor is `areas` × `areas` square areas, and worker (or machine) n belongs to area n modulo their
// count. Workers shuttle within their own area, as a forklift between its pickup and its line does, so a
// bigger factory has more trips of the same kind, not longer ones.
struct Floor {
    int areas = 1;
    float areaSide = kAreaSide;
    float side() const { return areaSide * static_cast<float>(areas); }
    gy::Vec3 Spot(std::size_t n) const {
        const int area = static_cast<int>(n % static_cast<std::size_t>(areas * areas));
        const float reach = areaSide * 0.5f - 2.0f;
        const float centreX = (static_cast<float>(area % areas) + 0.5f) * areaSide - side() * 0.5f;
        const float centreZ = (static_cast<float>(area / areas) + 0.5f) * areaSide - side() * 0.5f;
        return {centreX + Between(reach), 0, centreZ + Between(reach)};
    }
};

void BM_CrowdUpdate(benchmark::State& state) {
    gy::Log::SetEchoLevel(gy::LogLevel::Warning);  // spots inside machines are reported, and that is fine here
    gy::Engine engine;
    const int workers = static_cast<int>(state.range(0));
    const Floor floorPlan{static_cast<int>(state.range(1)), static_cast<float>(state.range(2)) * 0.1f};
    const float side = floorPlan.side();
    const int machines = static_cast<int>(kMachinesPerSquareMetre * side * side + 0.5f);
    for (std::size_t i = 0; i < static_cast<std::size_t>(machines); ++i) {
        gy::GameObject* machine = gy::GameObject::Create("machine");
        machine->transform().SetPosition(floorPlan.Spot(i));
        machine->AddComponent<gy::BoxCollider>()->SetSize({2, 1, 2});
    }
    gy::NavMeshSurface* floor = gy::GameObject::Create("floor")->AddComponent<gy::NavMeshSurface>();
    floor->size = {side, 0, side};
    std::vector<gy::NavAgent*> agents;
    for (std::size_t i = 0; i < static_cast<std::size_t>(workers); ++i) {
        gy::GameObject* worker = gy::GameObject::Create("worker");
        worker->transform().SetPosition(floorPlan.Spot(i));
        auto* agent = worker->AddComponent<gy::NavAgent>();
        agent->speed = 3.0f;
        agent->SetDestination(floorPlan.Spot(i));
        agents.push_back(agent);
    }
    engine.Frame();  // the mesh is built and the agents join
    gy::NavWorld& nav = engine.System<gy::NavWorld>();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        nav.AfterUpdate();
        // A worker whose spot lies inside a machine ends beside it: arriving there counts too.
        for (std::size_t i = 0; i < agents.size(); ++i) {
            gy::NavAgent* agent = agents[i];
            if (!agent->pathPending() && agent->remainingDistance() < 0.11f) agent->SetDestination(floorPlan.Spot(i));
        }
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    microsecondsPerFrame[{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}] =
        spent.count() / static_cast<double>(state.iterations());
    state.counters["agents"] = static_cast<double>(state.range(0));
    state.counters["floor_m"] = side;
}
// Workers, areas a side, area side in decimetres: 30 workers in one area; 100 in 2 × 2 areas of 25, each
// 40 × sqrt(25 / 30) = 36.5 m so as crowded as the one; then all 100 packed into one 40 m area.
BENCHMARK(BM_CrowdUpdate)
    ->Args({30, 1, 400})
    ->Args({100, 2, 365})
    ->Args({100, 1, 400})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

// One build of the floor: the builder itself, since a surface rebuilt with nothing changed keeps its mesh.
// Floor length in metres: one 40 m area, and the factory's whole floor of five areas and the front yard.
void BM_BuildNavMesh(benchmark::State& state) {
    const float length = static_cast<float>(state.range(0));
    gy::NavMeshInput input;
    input.floorMin = {-kAreaSide * 0.5f, -length * 0.5f};
    input.floorMax = {kAreaSide * 0.5f, length * 0.5f};
    const Floor floorPlan;
    for (int i = 0; i < static_cast<int>(length / kAreaSide * 50.0f); ++i) {
        gy::Vec3 at = floorPlan.Spot(0);
        at.z *= length / kAreaSide;
        input.obstacles.push_back({{at.x - 1, at.z - 1}, {at.x - 1, at.z + 1}, {at.x + 1, at.z + 1}, {at.x + 1, at.z - 1}});
    }
    for (auto _ : state) benchmark::DoNotOptimize(gy::NavMeshBuilder::Build(input));
}
BENCHMARK(BM_BuildNavMesh)->Arg(40)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto small = microsecondsPerFrame.find({30, 1}), large = microsecondsPerFrame.find({100, 2}),
               crush = microsecondsPerFrame.find({100, 1});
    if (small != microsecondsPerFrame.end() && large != microsecondsPerFrame.end()) {
        std::printf("crowd: 30 agents %.0f us a frame, 100 agents %.0f us a frame, ratio %.2f (goal <= 3.5)\n",
                    small->second, large->second, large->second / small->second);
    }
    if (small != microsecondsPerFrame.end() && crush != microsecondsPerFrame.end()) {
        std::printf("crush: 100 agents packed into one area %.0f us a frame, ratio %.2f (no goal)\n",
                    crush->second, crush->second / small->second);
    }
    return 0;
}
