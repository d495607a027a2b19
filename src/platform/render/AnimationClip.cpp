#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace gy {

AnimationClip AnimationClip::Bob(float height, float length) {
    return {length, true, Position, [height](const LocalPose& rest, float t) {
                LocalPose pose = rest;
                pose.position.y += height * 0.5f * (1.0f - std::cos(t * 2.0f * Mathf::PI));
                return pose;
            }};
}

AnimationClip AnimationClip::Squash(float amount, float length) {
    return {length, true, Scale, [amount](const LocalPose& rest, float t) {
                LocalPose pose = rest;
                const float s = amount * std::sin(t * Mathf::PI);
                pose.scale = Vec3::Scale(rest.scale, {1.0f + s, 1.0f - s, 1.0f + s});
                return pose;
            }};
}

AnimationClip AnimationClip::Spin(float degrees, Vec3 axis, float length) {
    return {length, true, Rotation, [degrees, axis](const LocalPose& rest, float t) {
                LocalPose pose = rest;
                pose.rotation = rest.rotation * Quat::AngleAxis(degrees * t, axis);
                return pose;
            }};
}

AnimationClip AnimationClip::Keyed(std::vector<PoseKey> keys, float length, bool loop) {
    std::sort(keys.begin(), keys.end(), [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
    unsigned channels = 0;
    for (const PoseKey& k : keys) {
        if (k.position != Vec3::zero()) channels |= Position;
        if (k.eulerAngles != Vec3::zero()) channels |= Rotation;
        if (k.scale != Vec3::one()) channels |= Scale;
    }
    return {length, loop, channels, [keys = std::move(keys)](const LocalPose& rest, float t) {
                if (keys.empty()) return rest;
                auto next = std::find_if(keys.begin(), keys.end(), [t](const PoseKey& k) { return k.time > t; });
                const PoseKey& b = next == keys.end() ? keys.back() : *next;
                const PoseKey& a = next == keys.begin() ? keys.front() : *(next - 1);
                const float f = b.time > a.time ? Mathf::Clamp01((t - a.time) / (b.time - a.time)) : 0.0f;
                LocalPose pose;
                pose.position = rest.position + Vec3::LerpUnclamped(a.position, b.position, f);
                pose.rotation = rest.rotation * Quat::Euler(Vec3::LerpUnclamped(a.eulerAngles, b.eulerAngles, f));
                pose.scale = Vec3::Scale(rest.scale, Vec3::LerpUnclamped(a.scale, b.scale, f));
                return pose;
            }};
}

}  // namespace gy
