#pragma once

#include <initializer_list>
#include <vector>

namespace gy {

// A designer-drawn ease: keys of (time, value) joined by cubic Hermite segments. Outside the first and last
// key the curve holds their values.
class EaseCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    EaseCurve() = default;
    // Keys must be sorted by time.
    explicit EaseCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}
    // Straight lines between (time, value) points: each key's tangents follow its neighbouring segments.
    static EaseCurve Linear(std::initializer_list<std::pair<float, float>> points);

    float Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace gy
