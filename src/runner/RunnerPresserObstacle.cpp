/*
 * Plays three hit effects for either kind of hit, whatever obstacleType says; only the vehicle's
 * hit shakes the camera.
 */
#include "runner/RunnerPresserObstacle.h"

namespace gy {

void RunnerPresserObstacle::PlayAllParticles() {
    PlayParticle(hitParticle);
    PlayParticle(hitParticle2);
    PlayParticle(hitParticle3);
}

void RunnerPresserObstacle::HitCollectableCar() { PlayAllParticles(); }

void RunnerPresserObstacle::HitPlayer() {
    ShakeCamera(kPresserShakeIntensity);
    PlayAllParticles();
}

}  // namespace gy
