/*
 * Turns a named haptic into a strength and duration from a fixed table and rumbles SDL device 0
 * with it. Play reaches hardware only between an Initialize that found a device able to rumble and
 * the next Release; otherwise it just logs.
 */
#include "platform/services/SdlHaptics.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "platform/core/Log.h"

namespace gy {

namespace {
struct Pulse {
    float strength;  // 0 … 1
    unsigned milliseconds;
};
struct NamedPulse {
    std::string_view kind;
    Pulse pulse;
};
constexpr std::array<NamedPulse, 9> kPulses{{
    {"Selection", {0.25f, 15}},
    {"Success", {0.6f, 60}},
    {"Warning", {0.7f, 80}},
    {"Failure", {0.9f, 120}},
    {"LightImpact", {0.3f, 20}},
    {"MediumImpact", {0.55f, 30}},
    {"HeavyImpact", {0.9f, 45}},
    {"RigidImpact", {0.75f, 15}},
    {"SoftImpact", {0.4f, 35}},
}};
// Matching is exact and case-sensitive, so "selection" gets this 0.3 for 20 ms, not the 0.25 for
// 15 ms of "Selection".
constexpr Pulse kUnknownPulse{0.3f, 20};

Pulse PulseFor(std::string_view kind) {
    for (const NamedPulse& named : kPulses) {
        if (named.kind == kind) return named.pulse;
    }
    return kUnknownPulse;
}
}  // namespace

SdlHaptics::~SdlHaptics() { Release(); }

void SdlHaptics::Initialize() {
    if (device_ || subsystemStarted_) return;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Debug("Haptics unavailable: {}", SDL_GetError());
        return;
    }
    // Set before looking for a device, so Release balances SDL_InitSubSystem even when none is
    // usable.
    subsystemStarted_ = true;
    if (SDL_NumHaptics() < 1) return;
    device_ = SDL_HapticOpen(0);
    if (device_ && SDL_HapticRumbleInit(device_) != 0) {
        Log::Debug("Haptic device cannot rumble: {}", SDL_GetError());
        SDL_HapticClose(device_);
        device_ = nullptr;
    }
}

void SdlHaptics::Release() {
    // The device must close before its subsystem quits. Both members are cleared, so a repeated
    // Release, such as the destructor's, does nothing.
    if (device_) SDL_HapticClose(std::exchange(device_, nullptr));
    if (std::exchange(subsystemStarted_, false)) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(std::string_view kind) {
    if (!device_) {
        Log::Debug("Haptic {}", kind);
        return;
    }
    const Pulse pulse = PulseFor(kind);
    if (SDL_HapticRumblePlay(device_, pulse.strength, pulse.milliseconds) != 0) {
        Log::Debug("Haptic {} failed: {}", kind, SDL_GetError());
    }
}

}  // namespace gy
