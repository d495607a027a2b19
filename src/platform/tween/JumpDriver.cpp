/*
 * Moves a transform along a line while adding a parabolic lift for each hop. Begin must run before
 * Apply, because it captures the start and turns a relative end into an absolute one.
 */
#include "platform/tween/JumpDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace gy {

JumpDriver::JumpDriver(Transform& transform, Vec3 end, float power, int count, bool local)
    : transform_(&transform), end_(end), power_(power), count_(std::max(1, count)), local_(local) {}

Vec3 JumpDriver::Read() const { return local_ ? transform_->localPosition() : transform_->position(); }

void JumpDriver::Write(Vec3 position) const {
    if (local_) {
        transform_->SetLocalPosition(position);
    } else {
        transform_->SetPosition(position);
    }
}

void JumpDriver::Begin(bool relative) {
    start_ = Read();
    if (relative) end_ += start_;
}

void JumpDriver::Apply(float t, int increments, SeekMode /*mode*/) {
    const Vec3 change = end_ - start_;
    // One parabola per hop, 0 at both ends of the hop and `power` in its middle.
    const float hop = t * static_cast<float>(count_);
    const float within = hop - std::floor(hop);
    // With two hops, t = 0.25 gives hop = 0.5 and the full lift. An ease that overshoots 0 or 1
    // slides along the line without lifting.
    const float lift = t >= 1.0f || t <= 0.0f ? 0.0f : 4.0f * power_ * within * (1.0f - within);
    // Each increment shifts the whole path by one more start-to-end change.
    Write(start_ + change * (t + static_cast<float>(increments)) + Vec3::up() * lift);
}

}  // namespace gy
