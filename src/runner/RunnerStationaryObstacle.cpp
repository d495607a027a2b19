/*
 * Chooses an obstacle's response to a hit by its obstacleType. HitPlayer answers the vehicle with
 * a camera shake and, for some types, sinking; HitCollectableCar answers a carried car with a
 * particle effect. Both are virtual, and the shake and particle helpers are shared with subclasses
 * that respond in their own way. The helpers skip quietly when a manager, pooler or particle is
 * absent.
 */
#include "runner/RunnerStationaryObstacle.h"

#include "frame/ParticlePooler.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "ui/CameraShake.h"

namespace gy {

void RunnerStationaryObstacle::ShakeCamera(float intensity) {
    const RunnerLevelGeneratorManager* manager = RunnerLevelGeneratorManager::Instance();
    if (gy::CameraShake* shake = manager ? manager->CameraShake() : nullptr) shake->Shake(intensity, kShakeDuration, true);
}

void RunnerStationaryObstacle::PlayParticle(ParticleSystem* particle) {
    if (particle) particle->Play();
}

void RunnerStationaryObstacle::HitPlayer() {
    // Done before the switch so that it holds for every type, even SHREDDER, which does nothing
    // more here.
    if (obstacleCollider) obstacleCollider->SetEnabled(false);
    switch (obstacleType) {
        case ObstacleType::CHAIN_SAW:
            ShakeCamera(kShakeIntensity);
            GoToUnderground(2.0f);
            return;
        case ObstacleType::SHREDDER:
            return;
        case ObstacleType::SHREDDER2:
            ShakeCamera(kShakeIntensity);
            return;
        case ObstacleType::TRAP:
        case ObstacleType::TRAP2:
            ShakeCamera(kShakeIntensity);
            GoToUnderground(1.0f);
            return;
        case ObstacleType::PRESSER:
            ShakeCamera(kPresserShakeIntensity);
            return;
    }
}

// The collider is left alone here, so the obstacle can still be hit by the next car.
void RunnerStationaryObstacle::HitCollectableCar() {
    switch (obstacleType) {
        case ObstacleType::CHAIN_SAW:
        case ObstacleType::SHREDDER2:
        case ObstacleType::PRESSER:
            PlayParticle(hitParticle);
            return;
        case ObstacleType::TRAP:
        case ObstacleType::TRAP2:
            SpawnTrapParticle();
            return;
        case ObstacleType::SHREDDER:
            return;
    }
}

void RunnerStationaryObstacle::SpawnTrapParticle() {
    const CollectableCarStackManager* stack = CollectableCarStackManager::Instance();
    ParticlePooler* particles = ParticlePooler::Instance();
    if (!stack || !particles) return;
    // The place comes from the car stack, not from the obstacle: 0.75 behind and 0.75 above the
    // last car's position.
    particles->Spawn(kTrapParticle, stack->LastCarPos() + (Vec3::back() + Vec3::up()) * 0.75f);
}

void RunnerStationaryObstacle::GoToUnderground(float depth) {
    // Measured from the current height: at y 3 a depth of 2 ends at y 1. OutBack goes slightly
    // past the target before settling on it.
    TweenMoveY(transform(), transform().position().y - depth, kSinkDuration).SetEase(Ease::OutBack);
}

}  // namespace gy
