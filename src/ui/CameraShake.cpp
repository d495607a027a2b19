/*
 * Writes the noise gains at once, then lets a coroutine count shared timer members down frame by
 * frame, put the gains back and raise OnComplete.
 */
#include "ui/CameraShake.h"

#include "frame/PlayerSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/CameraNoise.h"
#include "platform/scene/GameObject.h"

namespace gy {

void CameraShake::Awake() {
    perlin = GetComponent<CameraNoise>();
    if (perlin) perlin->amplitudeGain = 0.0f;
}

void CameraShake::Shake(float intensity, float frequency, float duration, bool isSmooth) {
    if (perlin) perlin->frequencyGain = frequency;
    Shake(intensity, duration, isSmooth);
}

void CameraShake::Shake(float intensity, float duration, bool isSmooth) {
    if (!perlin) {
        Log::Debug("CameraNoise missing !");
        return;
    }
    if (PlayerSettings::ReducedMotion()) return;
    perlin->amplitudeGain = intensity;
    startingIntensity = intensity;
    shakeTimer = shakeTimerTotal = duration;
    // Two routines would both count the same shakeTimer down and end the new shake early, so the
    // old one stops first, without raising OnComplete.
    StopCoroutine(shaking_);
    shaking_ = StartCoroutine(ShakeRoutine(isSmooth));
}

Routine CameraShake::ShakeRoutine(bool isSmooth) {
    while (shakeTimer > 0.0f) {
        shakeTimer -= Time::deltaTime();
        if (isSmooth || shakeTimer <= 0.0f) {
            // With intensity 2, a total of 1 s and 0.25 s left, faded is 0.75 and the gain 0.5.
            const float faded = shakeTimerTotal > 0.0f ? 1.0f - shakeTimer / shakeTimerTotal : 1.0f;
            perlin->amplitudeGain = Mathf::Lerp(startingIntensity, 0.0f, faded);
        }
        co_await NextFrame{};
    }
    perlin->amplitudeGain = 0.0f;
    perlin->frequencyGain = 1.0f;
    if (OnComplete.HasSubscribers()) OnComplete.Raise();
}

}  // namespace gy
