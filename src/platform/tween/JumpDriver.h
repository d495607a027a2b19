#pragma once

#include "platform/core/Vec3.h"
#include "platform/tween/TweenDriver.h"

namespace gy {

class Transform;

// A straight move to the end point with `count` hops on top: each hop rises `power` above the straight
// line and comes back down to it, so the path touches the line `count + 1` times.
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(Transform& transform, Vec3 end, float power, int count, bool local);
    void Begin(bool relative) override;
    void Apply(float t, int increments, SeekMode mode) override;
    float Distance() const override { return Vec3::Distance(start_, end_); }

private:
    Vec3 Read() const;
    void Write(Vec3 position) const;

    Transform* transform_;
    Vec3 start_;
    Vec3 end_;
    float power_;
    int count_;
    bool local_;
};

}  // namespace gy
