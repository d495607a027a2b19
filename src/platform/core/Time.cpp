/*
 * Keeps the one set of clocks behind the Time getters. BeginFrame moves real and game time on once
 * a frame; between BeginFixedStep and EndFixedStep, time() and deltaTime() answer from the fixed
 * clock instead. The two step calls must therefore be paired, or later reads stay on fixed time.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace gy {

namespace {
struct ClockState {
    // Summed as doubles so that small deltas are not rounded away in a long session; the getters
    // narrow to float.
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    long frameCount = 0;
    bool inFixedStep = false;
};
ClockState clock;
}  // namespace

float Time::time() { return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time); }
float Time::deltaTime() { return clock.inFixedStep ? kFixedDeltaTime : clock.deltaTime; }
float Time::fixedTime() { return static_cast<float>(clock.fixedTime); }
float Time::unscaledTime() { return static_cast<float>(clock.unscaledTime); }
float Time::unscaledDeltaTime() { return clock.unscaledDeltaTime; }
float Time::timeScale() { return clock.timeScale; }
void Time::SetTimeScale(float scale) { clock.timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return clock.frameCount; }

void Time::Clock::Reset() { clock = ClockState{}; }

float Time::Clock::BeginFrame(float realDelta) {
    realDelta = std::max(0.0f, realDelta);
    clock.unscaledDeltaTime = realDelta;
    clock.unscaledTime += realDelta;
    // Capped before scaling: a 0.5 s stall at scale 0.5 adds 0.05 s of game time, but the full 0.5
    // s of unscaled time.
    clock.deltaTime = std::min(realDelta, kMaximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;
    ++clock.frameCount;
    return clock.deltaTime;
}

void Time::Clock::BeginFixedStep() {
    clock.fixedTime += kFixedDeltaTime;
    clock.inFixedStep = true;
}

void Time::Clock::EndFixedStep() { clock.inFixedStep = false; }

}  // namespace gy
