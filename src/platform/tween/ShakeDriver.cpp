/*
 * Plays a shake as straight moves between random offsets. Begin captures the start and draws a
 * fresh list of points; Apply just looks up its place in that list, so equal progress gives an
 * equal offset until the next Begin.
 */
#include "platform/tween/ShakeDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"

namespace gy {

ShakeDriver::ShakeDriver(TransformOffset offset, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut)
    : offset_(offset),
      strength_(strength),
      randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      count_(std::max(2, Mathf::RoundToInt(static_cast<float>(vibrato) * duration))) {}

void ShakeDriver::Begin(bool /*relative*/) {
    offset_.Capture();
    points_.clear();
    Vec3 direction = Random::onUnitSphere();
    for (int i = 0; i < count_ - 1; ++i) {
        const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(count_ - 1) : 1.0f;
        points_.push_back(Vec3::Scale(direction, strength_) * fade);
        Vec3 axis = Vec3::Cross(direction, Random::onUnitSphere()).normalized();
        // A parallel random vector yields no axis to turn about, so up stands in.
        if (axis == Vec3::zero()) axis = Vec3::up();
        direction = Quat::AngleAxis(Random::Range(-randomness_, randomness_), axis) * -direction;
    }
    points_.push_back(Vec3::zero());
}

void ShakeDriver::Apply(float t, int /*increments*/, SeekMode /*mode*/) {
    if (t <= 0.0f || t >= 1.0f || points_.empty()) {
        offset_.Apply(Vec3::zero());
        return;
    }
    // With 5 points, t = 0.5 gives position 2.5: segment 2, halfway from points_[1] to points_[2].
    const float position = t * static_cast<float>(points_.size());
    const int segment = std::min(static_cast<int>(position), static_cast<int>(points_.size()) - 1);
    const Vec3 from = segment == 0 ? Vec3::zero() : points_[static_cast<std::size_t>(segment - 1)];
    offset_.Apply(Vec3::LerpUnclamped(from, points_[static_cast<std::size_t>(segment)], position - static_cast<float>(segment)));
}

}  // namespace gy
