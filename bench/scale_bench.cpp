// What idle objects cost: the factory in full swing (see support/FullSwing.h) with N extra boxes lying idle
// beside it, active and visible, as the stored boxes of a busy yard are. Goal: 4,000 of them add at most
// 0.1 ms to a frame, and a steady frame allocates nothing.
#include "support/FullSwing.h"

namespace {

void BM_IdleObjects(benchmark::State& state) {
    gy::bench::FactoryInFullSwing factory(static_cast<int>(state.range(0)));
    factory.Measure(state);
}
BENCHMARK(BM_IdleObjects)->Arg(0)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace

BENCHMARK_MAIN();
