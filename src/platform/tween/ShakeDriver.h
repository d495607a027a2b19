#pragma once

#include <vector>

#include "platform/tween/TransformOffset.h"
#include "platform/tween/TweenDriver.h"

namespace gy {

// Jitters around the start: straight lines between random points, each roughly opposite the last (turned
// by up to `randomness` degrees), `vibrato` of them a second, shrinking to nothing when fading out. The
// last point is the start itself.
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(TransformOffset offset, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut);
    void Begin(bool relative) override;
    void Apply(float t, int increments, SeekMode mode) override;

private:
    TransformOffset offset_;
    Vec3 strength_;
    float randomness_;
    bool fadeOut_;
    int count_;
    std::vector<Vec3> points_;  // drawn at Begin, so a restarted shake repeats itself
};

}  // namespace gy
