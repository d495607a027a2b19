#pragma once

#include "platform/tween/TransformOffset.h"
#include "platform/tween/TweenDriver.h"

namespace gy {

// A damped spring: out to the full punch, then `vibrato` swings in all that die away towards the end,
// each swing back past the start scaled by `elasticity` (0 … 1). Always ends exactly at the start.
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(TransformOffset offset, Vec3 punch, int vibrato, float elasticity);
    void Begin(bool relative) override;
    void Apply(float t, int increments, SeekMode mode) override;

private:
    TransformOffset offset_;
    Vec3 punch_;
    int swings_;
    float elasticity_;
};

}  // namespace gy
