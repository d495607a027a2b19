/*
 * Moves a transform along a polyline at even speed by looking up the travelled distance in a table
 * of running lengths. The constructor stores the way points, Begin fills in the start and the
 * table, and Apply reads both to place and optionally turn the transform.
 */
#include "platform/tween/PathDriver.h"

#include <algorithm>

#include "platform/core/Quat.h"
#include "platform/scene/Transform.h"

namespace gy {

PathDriver::PathDriver(Transform& transform, std::span<const Vec3> points, bool local)
    : transform_(&transform), count_(points.size() + 1), local_(local) {
    if (count_ > kInlinePoints) {
        heapPoints_.resize(count_);
        heapLengths_.resize(count_);
    }
    points_ = count_ > kInlinePoints ? heapPoints_.data() : inlinePoints_.data();
    lengths_ = count_ > kInlinePoints ? heapLengths_.data() : inlineLengths_.data();
    // Slot 0 stays free for the start, which Begin reads from the transform.
    std::copy(points.begin(), points.end(), points_ + 1);
}

void PathDriver::Begin(bool relative) {
    const Vec3 start = local_ ? transform_->localPosition() : transform_->position();
    if (relative) {
        for (std::size_t i = 1; i < count_; ++i) points_[i] += start;
    }
    points_[0] = start;
    lengths_[0] = 0.0f;
    for (std::size_t i = 1; i < count_; ++i) lengths_[i] = lengths_[i - 1] + Vec3::Distance(points_[i - 1], points_[i]);
}

Vec3 PathDriver::PointAt(float t) const {
    const float total = lengths_[count_ - 1];
    if (count_ < 2 || total <= 0.0f) return points_[count_ - 1];
    const float along = Mathf::Clamp01(t) * total;
    // The last point is left out of the search, so i stays a valid segment end even at the full
    // length. With lengths 0, 3, 5 and t = 0.8, along is 4, i is 2 and u is 0.5.
    const float* next = std::upper_bound(lengths_ + 1, lengths_ + count_ - 1, along);
    const std::size_t i = static_cast<std::size_t>(next - lengths_);
    const float span = lengths_[i] - lengths_[i - 1];
    const float u = span > 0.0f ? (along - lengths_[i - 1]) / span : 1.0f;
    return Vec3::LerpUnclamped(points_[i - 1], points_[i], u);
}

void PathDriver::Apply(float t, int /*increments*/, SeekMode /*mode*/) {
    const Vec3 position = PointAt(t);
    if (local_) {
        transform_->SetLocalPosition(position);
    } else {
        transform_->SetPosition(position);
    }
    if (lookAhead_ < 0.0f) return;
    // The minimum keeps a look-ahead of 0 from comparing the position with itself.
    const Vec3 ahead = PointAt(t + std::max(lookAhead_, 0.0001f));
    const Vec3 direction = ahead - position;
    if (direction.sqrMagnitude() < 1e-10f) return;  // at the end: keep facing the way it came
    const Quat facing = Quat::LookRotation(direction);
    if (local_) {
        transform_->SetLocalRotation(facing);
    } else {
        transform_->SetRotation(facing);
    }
}

}  // namespace gy
