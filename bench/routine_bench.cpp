// How long the routine phase of one frame takes with many routines waiting (goal: 1,000 in ≤ 0.1 ms).
#include <benchmark/benchmark.h>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

class Host : public gy::Component {};

gy::Routine WaitLong() { co_await gy::Wait{1e9f}; }

gy::Routine TickForever() {
    while (true) co_await gy::NextFrame{};
}

void BM_WaitingRoutinesPhase(benchmark::State& state) {
    gy::Engine engine;
    Host* host = gy::GameObject::Create("host")->AddComponent<Host>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) host->StartCoroutine(i % 2 ? WaitLong() : TickForever());
    auto& scheduler = gy::RoutineScheduler::Get();
    for (auto _ : state) {
        engine.Frame();  // includes the routine phase, plus the rest of an otherwise empty frame
    }
    state.counters["routines"] = static_cast<double>(scheduler.runningCount());
}
BENCHMARK(BM_WaitingRoutinesPhase)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_StartAndFinishRoutine(benchmark::State& state) {
    gy::Engine engine;
    Host* host = gy::GameObject::Create("host")->AddComponent<Host>();
    for (auto _ : state) {
        host->StartCoroutine([]() -> gy::Routine { co_return; }());
    }
}
BENCHMARK(BM_StartAndFinishRoutine);

}  // namespace

BENCHMARK_MAIN();
