#pragma once

#include <vector>

#include "platform/core/Vec3.h"
#include "platform/tween/TweenDriver.h"

namespace gy {

class Transform;

// Straight segments from the start through each way point, at an even speed along the whole path. With a
// look-ahead it also turns the transform to face the point that far ahead on the path (as a fraction of it).
class PathDriver final : public TweenDriver {
public:
    PathDriver(Transform& transform, std::vector<Vec3> points, bool local);
    void SetLookAhead(float fraction) { lookAhead_ = fraction; }

    void Begin(bool relative) override;
    void Apply(float t, int increments, SeekMode mode) override;
    float Distance() const override { return lengths_.empty() ? 0.0f : lengths_.back(); }

private:
    Vec3 PointAt(float t) const;

    Transform* transform_;
    std::vector<Vec3> points_;    // the start first once begun
    std::vector<float> lengths_;  // path length up to each point
    bool local_;
    float lookAhead_ = -1.0f;  // negative: orientation untouched
};

}  // namespace gy
