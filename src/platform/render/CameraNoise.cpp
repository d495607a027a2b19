/*
 * Produces a smooth, repeatable shake from hashed gradients and lays it over a camera pose. Apply
 * moves one phase forward and reads six channels of noise there, three for position and three for
 * rotation. Since each call advances the phase, call it once per frame.
 */
#include "platform/render/CameraNoise.h"

#include <cmath>
#include <cstdint>

#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {

// The low 16 bits of the hash map evenly onto the range: 0 gives -1 and 65535 gives 1.
float Lattice(std::int32_t i, std::uint32_t channel) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ channel * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

// One-dimensional gradient noise in −1 … 1: smooth, and different for each channel.
float Noise(float x, std::uint32_t channel) {
    // floor rather than a cast, so f stays from 0 to 1 for negative x too.
    const float cell = std::floor(x);
    const float f = x - cell;
    const auto i = static_cast<std::int32_t>(cell);
    const float g0 = Lattice(i, channel) * f;
    const float g1 = Lattice(i + 1, channel) * (f - 1.0f);
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // Gradients 1 and -1 meet at 0.5 halfway through the cell; doubling brings that peak to 1.
    return (g0 + (g1 - g0) * fade) * 2.0f;
}

Vec3 Noise3(float x, std::uint32_t firstChannel) {
    return {Noise(x, firstChannel), Noise(x, firstChannel + 1), Noise(x, firstChannel + 2)};
}

}  // namespace

void CameraNoise::OnAttached() {
    VirtualCamera* camera = GetComponent<VirtualCamera>();
    // The first noise attached keeps the place; later ones do not replace it.
    if (camera && !camera->noise()) camera->noise_ = this;
}

CameraPose CameraNoise::Apply(const CameraPose& pose, float dt) {
    // Advancing a phase rather than scaling time keeps the shake continuous when the frequency gain changes.
    phase_ += dt * frequency * frequencyGain;
    if (amplitudeGain == 0.0f) return pose;
    const Vec3 move = Vec3::Scale(Noise3(phase_, 0), positionAmplitude) * amplitudeGain;
    const Vec3 turn = Vec3::Scale(Noise3(phase_, 3), rotationAmplitude) * amplitudeGain;
    // Both offsets are in the camera's own axes, so x shakes sideways whichever way it faces.
    return {pose.position + pose.rotation * move, pose.rotation * Quat::Euler(turn), pose.fieldOfView};
}

}  // namespace gy
