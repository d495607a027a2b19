// Tween advance cost with many tweens running at once, the way a busy factory floor moves items.
// Goal (release build): 10,000 running move tweens advance in well under 1 ms a frame.
// Also the rest of the frame's animation work: machines' looping sequences, look-ups by target as pooled
// objects are recycled, and particle emitters that nobody draws (headless play).

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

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

// Machines: each plays a looping sequence of four moves, two of them delayed.
void BM_AdvanceLoopingSequences(benchmark::State& state) {
    gy::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        gy::Transform& t = gy::GameObject::Create("machine")->transform();
        gy::Sequence::Create()
            .Append(gy::TweenLocalMoveY(t, 1.0f, 0.3f))
            .Append(gy::TweenLocalMoveY(t, 0.0f, 0.3f).SetDelay(0.1f))
            .Join(gy::TweenScale(t, 1.2f, 0.2f))
            .Append(gy::TweenScale(t, 1.0f, 0.2f).SetDelay(0.1f))
            .SetLoops(-1);
    }
    engine.Frame();
    gy::TweenSystem& tweens = gy::TweenSystem::Get();
    MeasureFrames(state, [&] { tweens.AfterUpdate(); });
}
BENCHMARK(BM_AdvanceLoopingSequences)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// KillTweens(gameObject) on an object with no tweens of its own while `count` tweens aim at other
// objects' transforms: what recycling a pooled object costs in look-ups.
void BM_KillTweensOfAnUntweenedObject(benchmark::State& state) {
    MovingFloor floor(static_cast<int>(state.range(0)));
    gy::GameObject* idle = gy::GameObject::Create("idle");
    MeasureFrames(state, [&] { benchmark::DoNotOptimize(gy::KillTweens(idle)); });
}
BENCHMARK(BM_KillTweensOfAnUntweenedObject)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Emitters nobody draws: `count` looping dust systems, 40 particles a second living 2 s each, and as many
// stopped ones with nothing alive.
void BM_UndrawnParticleFrames(benchmark::State& state) {
    gy::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto* dust = gy::GameObject::Create("dust")->AddComponent<gy::ParticleSystem>();
        dust->loop = true;
        dust->burstCount = 5;
        dust->emissionRate = 40.0f;
        dust->startLifetime = 2.0f;
        dust->playOnAwake = true;
        gy::GameObject::Create("spent")->AddComponent<gy::ParticleSystem>();
    }
    for (int frame = 0; frame < 180; ++frame) engine.Frame();  // every emitter at its steady count
    MeasureFrames(state, [&] { engine.Frame(); });
}
BENCHMARK(BM_UndrawnParticleFrames)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
