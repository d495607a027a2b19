// Tween advance cost with many tweens running at once, the way a busy factory floor moves items.
// Goal (release build): 10,000 running move tweens advance in well under 1 ms a frame.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"

namespace {

// An engine with `count` objects, each moving back and forth for ever.
class MovingFloor {
public:
    explicit MovingFloor(int count) {
        for (int i = 0; i < count; ++i) {
            gy::Transform& t = gy::GameObject::Create("item")->transform();
            t.SetPosition(gy::Vec3(static_cast<float>(i % 100), 0, static_cast<float>(i / 100)));
            gy::TweenMove(t, t.position() + gy::Vec3(0, 1, 2), 1.0f + static_cast<float>(i % 7) * 0.1f)
                .SetLoops(-1, gy::LoopType::Yoyo);
        }
        engine_.Frame();  // every tween has started
    }
    gy::Engine& engine() { return engine_; }

private:
    gy::Engine engine_;
};

// Runs `frame` for every iteration and reports milliseconds per frame.
template <typename Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = spent.count() / frames;
    state.counters["tweens"] = static_cast<double>(state.range(0));
}

// The tween phase alone.
void BM_AdvanceMoveTweens(benchmark::State& state) {
    MovingFloor floor(static_cast<int>(state.range(0)));
    gy::TweenSystem& tweens = gy::TweenSystem::Get();
    MeasureFrames(state, [&] { tweens.AfterUpdate(); });
}
BENCHMARK(BM_AdvanceMoveTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A whole engine frame with the same objects, for scale.
void BM_EngineFrameWithMoveTweens(benchmark::State& state) {
    MovingFloor floor(static_cast<int>(state.range(0)));
    MeasureFrames(state, [&] { floor.engine().Frame(); });
}
BENCHMARK(BM_EngineFrameWithMoveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
