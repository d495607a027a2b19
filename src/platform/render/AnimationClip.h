#pragma once

#include <functional>
#include <string>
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
struct AnimationClip {
    enum Channel : unsigned { Position = 1, Rotation = 2, Scale = 4 };

    float length = 1.0f;  // seconds for normalised time 0 → 1
    bool loop = true;
    unsigned channels = 0;
    std::function<LocalPose(const LocalPose& rest, float normalizedTime)> evaluate;

    // Up and down by `height` along local Y, once per cycle.
    static AnimationClip Bob(float height, float length);
    // Squashed by `amount` (0.2 = 20 % flatter, and as much wider) and back, once per cycle.
    static AnimationClip Squash(float amount, float length);
    // A full turn of `degrees` about `axis` per cycle.
    static AnimationClip Spin(float degrees, Vec3 axis, float length);
    // Linear between keys sorted by time; the channels are those any key changes.
    static AnimationClip Keyed(std::vector<PoseKey> keys, float length, bool loop);
};

}  // namespace gy
