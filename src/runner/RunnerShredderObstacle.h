#pragma once

#include "runner/RunnerStationaryObstacle.h"

namespace gy {

// A shredder whose two halves swing open once the vehicle has hit it.
class RunnerShredderObstacle : public RunnerStationaryObstacle {
public:
    static constexpr float kOpenDuration = 0.75f;
    static constexpr float kOpenYaw = 90.0f;

    Transform* leftShredderParent = nullptr;
    Transform* rightShredderParent = nullptr;

    void HitPlayer() override;
};

}  // namespace gy
