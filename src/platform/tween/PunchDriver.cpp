#include "platform/tween/PunchDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace gy {

PunchDriver::PunchDriver(TransformOffset offset, Vec3 punch, int vibrato, float elasticity)
    : offset_(offset), punch_(punch), swings_(std::max(1, vibrato)), elasticity_(Mathf::Clamp01(elasticity)) {}

void PunchDriver::Begin(bool /*relative*/) { offset_.Capture(); }

void PunchDriver::Apply(float t, int /*increments*/, SeekMode /*mode*/) {
    if (t <= 0.0f || t >= 1.0f) {
        offset_.Apply(Vec3::zero());
        return;
    }
    // Each half wave is one swing; the sine's own sign makes every other one swing back past the start.
    const float phase = t * static_cast<float>(swings_);
    const int swing = std::min(static_cast<int>(phase), swings_ - 1);
    const float decay = 1.0f - static_cast<float>(swing) / static_cast<float>(swings_);
    const float amplitude = swing == 0 ? 1.0f : elasticity_ * decay;
    offset_.Apply(punch_ * (amplitude * std::sin(phase * Mathf::PI)));
}

}  // namespace gy
