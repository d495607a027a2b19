#include "platform/tween/PathDriver.h"

#include <algorithm>

#include "platform/core/Quat.h"
#include "platform/scene/Transform.h"

namespace gy {

PathDriver::PathDriver(Transform& transform, std::vector<Vec3> points, bool local)
    : transform_(&transform), points_(std::move(points)), local_(local) {}

void PathDriver::Begin(bool relative) {
    const Vec3 start = local_ ? transform_->localPosition() : transform_->position();
    if (relative) {
        for (Vec3& p : points_) p += start;
    }
    points_.insert(points_.begin(), start);
    lengths_.assign(1, 0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        lengths_.push_back(lengths_.back() + Vec3::Distance(points_[i - 1], points_[i]));
    }
}

Vec3 PathDriver::PointAt(float t) const {
    const float total = lengths_.back();
    if (points_.size() < 2 || total <= 0.0f) return points_.back();
    const float along = Mathf::Clamp01(t) * total;
    const auto next = std::upper_bound(lengths_.begin() + 1, lengths_.end() - 1, along);
    const std::size_t i = static_cast<std::size_t>(next - lengths_.begin());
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
