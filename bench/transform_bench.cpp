// What world pose reads cost in a hierarchy as deep as the game's (a worker's hand, a carried box): read
// again with nothing changed, read after the top of the chain moved, and the change stamps physics polls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int kDepth = 5;

// A chain of kDepth transforms, each turned, moved and scaled a little against its parent; returns the leaf.
gy::Transform& MakeChain() {
    gy::Transform* t = nullptr;
    for (int level = 0; level < kDepth; ++level) {
        t = &gy::GameObject::Create("link", t)->transform();
        t->SetLocalPosition({0.5f, 1.0f + level, 0.25f});
        t->SetLocalRotation(gy::Quat::Euler(5.0f, 30.0f * level, 2.0f));
        t->SetLocalScale({1.1f, 1.0f, 0.9f});
    }
    return *t;
}

void BM_LeafPoseUnchanged(benchmark::State& state) {
    gy::Engine engine;
    gy::Transform& leaf = MakeChain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf.position());
        benchmark::DoNotOptimize(leaf.rotation());
        benchmark::DoNotOptimize(leaf.forward());
    }
}
BENCHMARK(BM_LeafPoseUnchanged);

void BM_LeafPoseAfterTopMoved(benchmark::State& state) {
    gy::Engine engine;
    gy::Transform& leaf = MakeChain();
    gy::Transform& top = *leaf.root();
    float x = 0.0f;
    for (auto _ : state) {
        top.SetLocalPosition({x += 0.001f, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf.position());
        benchmark::DoNotOptimize(leaf.rotation());
        benchmark::DoNotOptimize(leaf.forward());
    }
}
BENCHMARK(BM_LeafPoseAfterTopMoved);

// One physics step's worth of polling: every leaf of many chains asked whether its chain changed.
void BM_ChangeStampsOfManyLeaves(benchmark::State& state) {
    gy::Engine engine;
    std::vector<gy::Transform*> leaves;
    for (int i = 0; i < state.range(0); ++i) leaves.push_back(&MakeChain());
    for (auto _ : state) {
        std::uint64_t newest = 0;
        for (const gy::Transform* leaf : leaves) newest = std::max(newest, leaf->changeStamps().pose);
        benchmark::DoNotOptimize(newest);
    }
}
BENCHMARK(BM_ChangeStampsOfManyLeaves)->Arg(500)->Unit(benchmark::kMicrosecond);

class Idle : public gy::Component {
public:
    void Update() override { benchmark::ClobberMemory(); }
};

// The frame loop's own cost with many updating components and no systems doing work.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    gy::Engine engine;
    for (int i = 0; i < state.range(0); ++i) gy::GameObject::Create("idle")->AddComponent<Idle>();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
