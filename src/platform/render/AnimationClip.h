#pragma once

#include <vector>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gy {

// A local pose: what a clip reads (the rest pose) and writes.
struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one();
};

// One key of a keyed clip, at normalised time 0 … 1, as offsets from the rest pose.
struct PoseKey {
    float time = 0.0f;
    Vec3 position;                 // added to the rest position
    Vec3 eulerAngles;              // degrees, applied after the rest rotation
    Vec3 scale = Vec3::one();      // multiplies the rest scale
};

// A procedural animation: a function of normalised time that moves a local pose away from its rest pose.
// Only the channels a clip names are written back, so a spinning wheel can still be steered or moved by tweens.
// Clips are plain data sampled by their shape, so an animator playing one calls nothing indirect per frame.
struct AnimationClip {
    enum Channel : unsigned { Position = 1, Rotation = 2, Scale = 4 };

    AnimationClip() = default;

    float length = 1.0f;  // seconds for normalised time 0 → 1
    bool loop = true;
    unsigned channels = 0;

    // Up and down by `height` along local Y, once per cycle.
    static AnimationClip Bob(float height, float length);
    // Squashed by `amount` (0.2 = 20 % flatter, and as much wider) and back, once per cycle.
    static AnimationClip Squash(float amount, float length);
    // A full turn of `degrees` about `axis` per cycle.
    static AnimationClip Spin(float degrees, Vec3 axis, float length);
    // Linear between keys sorted by time; the channels are those any key changes.
    static AnimationClip Keyed(std::vector<PoseKey> keys, float length, bool loop);

    // False for the empty clip, which leaves the transform alone.
    bool Animates() const { return shape_ != Shape::None && channels != 0; }
    LocalPose Evaluate(const LocalPose& rest, float normalizedTime) const;

private:
    enum class Shape : unsigned char { None, Bob, Squash, Spin, Keyed };
    AnimationClip(float clipLength, bool loops, unsigned clipChannels, Shape shape)
        : length(clipLength), loop(loops), channels(clipChannels), shape_(shape) {}

    Shape shape_ = Shape::None;
    float amount_ = 0.0f;  // the bob's height, the squash's amount, the spin's degrees
    Vec3 axis_;            // the spin's axis
    std::vector<PoseKey> keys_;
};

}  // namespace gy
