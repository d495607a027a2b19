#pragma once

#include "runner/RunnerStationaryObstacle.h"

namespace gy {

// A press that keeps pressing: its collider stays on, so every new contact knocks cars off again.
class RunnerPresserObstacle : public RunnerStationaryObstacle {
public:
    ParticleSystem* hitParticle2 = nullptr;
    ParticleSystem* hitParticle3 = nullptr;

    void HitCollectableCar() override;
    void HitPlayer() override;

private:
    void PlayAllParticles();
};

}  // namespace gy
