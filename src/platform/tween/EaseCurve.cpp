/*
 * Evaluates a curve through timed keys by finding the two keys around t and blending their values
 * and tangents. Linear builds such a curve from plain points by giving both ends of a segment the
 * segment's own slope.
 */
#include "platform/tween/EaseCurve.h"

#include <algorithm>

namespace gy {

EaseCurve EaseCurve::Linear(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Key> keys;
    for (const auto& [time, value] : points) keys.push_back({time, value, 0.0f, 0.0f});
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        // Two points at the same time form a step, so the slope stays 0 instead of dividing by
        // zero.
        const float slope = span > 0.0f ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return EaseCurve(std::move(keys));
}

float EaseCurve::Evaluate(float t) const {
    // A curve without keys acts as linear easing.
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The checks above leave t strictly inside the sorted keys, so both neighbours exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float u = (t - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * span * b.inTangent;
}

}  // namespace gy
