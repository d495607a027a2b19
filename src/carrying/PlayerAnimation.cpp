/*
 * Plays the upgrade effects: scale pulses on the vehicle's parts and particles from the shared
 * pooler. Without a pooler, Particles logs it and returns null, and only the pulses play.
 */
#include "carrying/PlayerAnimation.h"

#include "frame/ParticlePooler.h"
#include "frame/RandomExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace gy {

namespace {
constexpr float kPumpDuration = 0.25f;

// Out to `to` and back, from `from`.
void Pump(Transform& target, float from, float to) {
    // A pulse still running is finished first, so two tweens do not pull at the same scale.
    CompleteTweens(&target);
    target.SetLocalScale(Vec3::one() * from);
    // One loop goes out and the second comes back: a wheel grows from 1 to 1.5 and ends at 1.
    TweenScale(target, to, kPumpDuration).SetLoops(2, LoopType::Yoyo);
}

ParticlePooler* Particles() {
    ParticlePooler* pooler = ParticlePooler::Instance();
    if (!pooler) Log::Debug("ParticlePooler missing !");
    return pooler;
}
}  // namespace

void PlayerAnimation::StartWheelAnimation() {
    for (Transform* wheel : wheels) Pump(*wheel, 1.0f, 1.5f);
    if (ParticlePooler* pooler = Particles()) {
        // Serves as both the offset and the facing, so the trail starts behind the vehicle and
        // points away from it.
        const Vec3 back = -transform().forward();
        pooler->Spawn("playerspeed", transform().position() + back, Quat::LookRotation(back));
    }
}

void PlayerAnimation::StartCarBaseAnimation() {
    if (ParticlePooler* pooler = Particles()) {
        const int count = Random::Range(10, 13);
        for (int i = 0; i < count; ++i) {
            const Vec3 position = transform().position() + RandomExtensions::GetRandomDirXZ() * 0.5f;
            pooler->Spawn("playercapacity", position, Quat::LookRotation(Vec3::up()));
        }
    }
    if (carBase) Pump(*carBase, 0.4f, 0.5f);
}

}  // namespace gy
