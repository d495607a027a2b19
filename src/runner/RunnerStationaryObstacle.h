#pragma once

#include "platform/scene/Component.h"
#include "runner/ObstacleType.h"

namespace gy {

class Collider;
class ParticleSystem;

// An obstacle on a middle island. Hit by the vehicle it switches its collider off (so the line behind
// does not hit it again), shakes the camera and may sink; hit by a carried car it plays its effect.
class RunnerStationaryObstacle : public Component {
public:
    static constexpr float kShakeIntensity = 1.75f;
    static constexpr float kPresserShakeIntensity = 2.25f;
    static constexpr float kShakeDuration = 0.75f;
    static constexpr float kSinkDuration = 4.0f;
    static constexpr const char* kTrapParticle = "MetalExplosion";

    ObstacleType obstacleType = ObstacleType::CHAIN_SAW;
    ParticleSystem* hitParticle = nullptr;
    Collider* obstacleCollider = nullptr;

    virtual void HitCollectableCar();
    virtual void HitPlayer();
    // Sinks `depth` units into the ground.
    void GoToUnderground(float depth);

protected:
    static void ShakeCamera(float intensity);
    static void PlayParticle(ParticleSystem* particle);

private:
    static void SpawnTrapParticle();
};

}  // namespace gy
