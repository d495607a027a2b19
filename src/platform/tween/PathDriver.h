#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/tween/TweenDriver.h"

namespace gy {

class Transform;

// Straight segments from the start through each way point, at an even speed along the whole path. With a
// look-ahead it also turns the transform to face the point that far ahead on the path (as a fraction of it).
class PathDriver final : public TweenDriver {
public:
    PathDriver(Transform& transform, std::span<const Vec3> points, bool local);
    PathDriver(const PathDriver&) = delete;  // it points into itself
    PathDriver& operator=(const PathDriver&) = delete;
    void SetLookAhead(float fraction) { lookAhead_ = fraction; }

    void Begin(bool relative) override;
    void Apply(float t, int increments, SeekMode mode) override;
    float Distance() const override { return lengths_[count_ - 1]; }

private:
    // The paths of play are a few points: they live inside the (recycled) driver, longer ones on the heap.
    static constexpr std::size_t kInlinePoints = 8;

    Vec3 PointAt(float t) const;

    Transform* transform_;
    std::size_t count_;  // the start and the way points
    std::array<Vec3, kInlinePoints> inlinePoints_;
    std::array<float, kInlinePoints> inlineLengths_{};
    std::vector<Vec3> heapPoints_;
    std::vector<float> heapLengths_;
    Vec3* points_;    // the start first (known once begun), then the way points
    float* lengths_;  // path length up to each point
    bool local_;
    float lookAhead_ = -1.0f;  // negative: orientation untouched
};

}  // namespace gy
