// The factory scene in full swing (see support/FullSwing.h), its first area alone and all five areas open.
// Prints the cost of a frame, the heap allocations a steady frame makes (goal: at most 1 ms and none) and
// the cars the factory makes while timed.
#include "support/FullSwing.h"

namespace {

void BM_FactoryInFullSwing(benchmark::State& state) {
    gy::bench::FactoryInFullSwing factory;
    factory.Measure(state);
}
// Half a minute of game time, so cars leave the line and are sold while the clock runs.
BENCHMARK(BM_FactoryInFullSwing)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// The whole factory open and busy: five lines, five full parkings, 150 piles on every showroom floor.
void BM_FiveAreasInFullSwing(benchmark::State& state) {
    gy::bench::FactoryInFullSwing factory(0, gy::bench::FactorySize::FiveAreas);
    factory.Measure(state);
}
BENCHMARK(BM_FiveAreasInFullSwing)->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace

BENCHMARK_MAIN();
