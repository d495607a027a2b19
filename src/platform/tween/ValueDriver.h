#pragma once

#include <utility>

#include "platform/tween/Interpolate.h"
#include "platform/tween/TweenDriver.h"

namespace gy {

// Tweens any value reached through a getter and a setter (callables stored as they are, no type erasure
// beyond the driver itself). The start value is read when the tween starts, not when it is made.
template <typename T, typename Getter, typename Setter>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Getter getter, Setter setter, T to) : getter_(std::move(getter)), setter_(std::move(setter)), end_(to) {}

    void Begin(bool relative) override {
        start_ = getter_();
        if (relative) end_ = interpolate::Add(start_, end_);
        change_ = interpolate::Difference(start_, end_);
    }
    void Apply(float t, int increments, SeekMode /*mode*/) override {
        T value = interpolate::Lerp(start_, end_, t);
        if (increments > 0) value = interpolate::Add(interpolate::Repeat(change_, increments), value);
        setter_(value);
    }
    float Distance() const override { return interpolate::Distance(start_, end_); }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T change_{};
};

}  // namespace gy
