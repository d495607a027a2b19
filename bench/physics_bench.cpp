// Cost of one physics step on a busy factory floor: moving bodies (the player, carried items, workers) among
// many static walls, machines and zones, a tenth of them triggers.
// Goal (release build): 500 moving bodies among 2,000 colliders step in at most 2 ms.
// The late factory is shaped otherwise: a few hundred colliders, most of them static trigger zones, a dozen
// bodies on the move and a few static items moved by code every step; its case shows that floor.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kFloor = 200.0f;

gy::Vec3 AnywhereOnTheFloor() { return {gy::Random::Range(0.0f, kFloor), 0, gy::Random::Range(0.0f, kFloor)}; }

// `statics` static colliders (`triggerPercent` of them triggers) and `movers` dynamic bodies that wander
// about; `movedByCode` of the statics are nudged along by code every step, as items on a belt are.
class BusyFloor {
public:
    BusyFloor(int statics, int movers, int triggerPercent = 10, int movedByCode = 0) {
        for (int i = 0; i < statics; ++i) {
            gy::GameObject* go = gy::GameObject::Create("static");
            go->transform().SetPosition(AnywhereOnTheFloor());
            go->transform().SetEulerAngles({0, gy::Random::Range(0.0f, 360.0f), 0});
            gy::Collider* collider = nullptr;
            if (i % 2 == 0) {
                auto* box = go->AddComponent<gy::BoxCollider>();
                box->SetSize({gy::Random::Range(0.5f, 3.0f), 1, gy::Random::Range(0.5f, 3.0f)});
                collider = box;
            } else {
                auto* ball = go->AddComponent<gy::SphereCollider>();
                ball->SetRadius(gy::Random::Range(0.3f, 1.5f));
                collider = ball;
            }
            collider->SetTrigger(i * triggerPercent % 100 < triggerPercent);  // spread evenly
            if (i < movedByCode) nudged_.push_back(&go->transform());
        }
        for (int i = 0; i < movers; ++i) {
            gy::GameObject* go = gy::GameObject::Create("mover");
            go->transform().SetPosition(AnywhereOnTheFloor());
            go->AddComponent<gy::BoxCollider>()->SetSize({0.8f, 1, 0.8f});
            bodies_.push_back(go->AddComponent<gy::Rigidbody>());
            headings_.push_back(gy::Random::insideUnitCircle().normalized() * 4.0f);
        }
        engine_.Frame();
    }

    // What a driving script does each step, then the step itself.
    void Step() {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            bodies_[i]->SetVelocity({headings_[i].x, 0, headings_[i].y});
        }
        for (gy::Transform* item : nudged_) item->Translate({0.02f * nudgeDirection_, 0, 0}, gy::Space::World);
        world().FixedStep(gy::Time::fixedDeltaTime());
    }
    // Turns everyone round now and then so they keep meeting things rather than piling up at the edges.
    void TurnAround() {
        for (gy::Vec2& heading : headings_) heading = -heading;
        nudgeDirection_ = -nudgeDirection_;
    }
    gy::PhysicsWorld& world() { return engine_.System<gy::PhysicsWorld>(); }
    gy::Engine& engine() { return engine_; }

private:
    gy::Engine engine_;
    std::vector<gy::Rigidbody*> bodies_;
    std::vector<gy::Vec2> headings_;
    std::vector<gy::Transform*> nudged_;
    float nudgeDirection_ = 1.0f;
};

void BM_PhysicsStep(benchmark::State& state) {
    BusyFloor floor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    int steps = 0;
    for (auto _ : state) {
        floor.Step();
        if (++steps % 250 == 0) floor.TurnAround();
    }
    state.counters["colliders"] = static_cast<double>(state.range(0));
    state.counters["bodies"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"colliders", "bodies", "triggerPercent", "movedByCode"})
    ->Args({2000, 500, 10, 0})
    ->Args({2000, 50, 10, 0})
    ->Args({340, 12, 80, 6})
    ->Unit(benchmark::kMicrosecond);

// The player's five wall rays, each walking the world on its own or all cast as one fan, and one collector
// capsule against the same floor.
void BM_PlayerQueries(benchmark::State& state) {
    BusyFloor floor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)));
    const bool asFan = state.range(3) != 0;
    constexpr std::array<float, 5> kSides{0.0f, 0.5f, 0.25f, -0.5f, -0.25f};
    std::array<gy::Physics::Ray, kSides.size()> rays;
    std::array<gy::Collider*, 10> buffer{};
    for (auto _ : state) {
        const gy::Vec3 at = AnywhereOnTheFloor();
        for (std::size_t i = 0; i < rays.size(); ++i)
            rays[i] = {at + gy::Vec3{kSides[i], 0.2f, 0}, gy::Vec3::forward(), 1.0f};
        if (asFan) {
            benchmark::DoNotOptimize(gy::Physics::RaycastFirst(rays, gy::LayerMask::DefaultRaycastLayers()));
        } else {
            for (const gy::Physics::Ray& ray : rays)
                benchmark::DoNotOptimize(gy::Physics::Raycast(ray.origin, ray.direction, ray.maxDistance));
        }
        benchmark::DoNotOptimize(gy::Physics::OverlapCapsule(at, at + gy::Vec3{0, 20, 0}, 3.0f, buffer));
    }
}
BENCHMARK(BM_PlayerQueries)
    ->ArgNames({"colliders", "bodies", "triggerPercent", "fan"})
    ->Args({2000, 500, 10, 0})
    ->Args({2000, 500, 10, 1})
    ->Args({340, 12, 80, 0})
    ->Args({340, 12, 80, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
