/*
 * Builds procedural clips and samples them. Each factory fixes a clip's shape, the channels it may
 * move and its numbers; Evaluate then turns a rest pose and a normalised time into a new pose,
 * leaving the clip unchanged. It neither wraps nor clamps the time, so the caller passes a phase
 * already fitted to the loop.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace gy {

AnimationClip AnimationClip::Bob(float height, float length) {
    AnimationClip clip(length, true, Position, Shape::Bob);
    clip.amount_ = height;
    return clip;
}

AnimationClip AnimationClip::Squash(float amount, float length) {
    AnimationClip clip(length, true, Scale, Shape::Squash);
    clip.amount_ = amount;
    return clip;
}

AnimationClip AnimationClip::Spin(float degrees, Vec3 axis, float length) {
    AnimationClip clip(length, true, Rotation, Shape::Spin);
    clip.amount_ = degrees;
    clip.axis_ = axis;
    return clip;
}

AnimationClip AnimationClip::Keyed(std::vector<PoseKey> keys, float length, bool loop) {
    // Evaluate takes the first key later than t and the one before it, which is a neighbouring
    // pair only in time order.
    std::sort(keys.begin(), keys.end(), [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
    unsigned channels = 0;
    for (const PoseKey& k : keys) {
        if (k.position != Vec3::zero()) channels |= Position;
        if (k.eulerAngles != Vec3::zero()) channels |= Rotation;
        if (k.scale != Vec3::one()) channels |= Scale;
    }
    AnimationClip clip(length, loop, channels, Shape::Keyed);
    clip.keys_ = std::move(keys);
    return clip;
}

LocalPose AnimationClip::Evaluate(const LocalPose& rest, float t) const {
    LocalPose pose = rest;
    switch (shape_) {
        case Shape::None: break;
        // The cosine starts and ends the cycle at rest: a height of 0.2 gives 0 at t = 0, 0.1 at
        // 0.25, 0.2 at 0.5 and 0 again at 1.
        case Shape::Bob: pose.position.y += amount_ * 0.5f * (1.0f - std::cos(t * 2.0f * Mathf::PI)); break;
        case Shape::Squash: {
            // Half a sine wave, fullest at t = 0.5, where an amount of 0.2 scales by 1.2, 0.8,
            // 1.2.
            const float s = amount_ * std::sin(t * Mathf::PI);
            pose.scale = Vec3::Scale(rest.scale, {1.0f + s, 1.0f - s, 1.0f + s});
            break;
        }
        // Multiplied on the right, so the axis is in the object's own rest frame. A looping spin
        // joins up only at whole turns; 90 degrees would jump back each cycle.
        case Shape::Spin: pose.rotation = rest.rotation * Quat::AngleAxis(amount_ * t, axis_); break;
        case Shape::Keyed: {
            if (keys_.empty()) break;
            auto next = std::find_if(keys_.begin(), keys_.end(), [t](const PoseKey& k) { return k.time > t; });
            const PoseKey& b = next == keys_.end() ? keys_.back() : *next;
            const PoseKey& a = next == keys_.begin() ? keys_.front() : *(next - 1);
            // Outside the keys a and b are the same key, so f is 0 and that key holds, with no
            // division by zero. With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
            const float f = b.time > a.time ? Mathf::Clamp01((t - a.time) / (b.time - a.time)) : 0.0f;
            pose.position = rest.position + Vec3::LerpUnclamped(a.position, b.position, f);
            // The angles are blended as plain numbers: 0 to 350 turns the long way, through 175.
            pose.rotation = rest.rotation * Quat::Euler(Vec3::LerpUnclamped(a.eulerAngles, b.eulerAngles, f));
            pose.scale = Vec3::Scale(rest.scale, Vec3::LerpUnclamped(a.scale, b.scale, f));
            break;
        }
    }
    return pose;
}

}  // namespace gy
