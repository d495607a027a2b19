#pragma once

#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

class CameraNoise;

// Shakes a virtual camera through its noise gains. A smooth shake fades out linearly over its duration; a
// hard one keeps full strength and stops at the end. A new shake replaces one still running. With reduced
// motion chosen there are none.
class CameraShake : public Component {
public:
    void Awake() override;
    void Shake(float intensity, float duration, bool isSmooth);
    void Shake(float intensity, float frequency, float duration, bool isSmooth);

    CameraNoise* perlin = nullptr;
    float startingIntensity = 0.0f;
    float shakeTimer = 0.0f;
    float shakeTimerTotal = 0.0f;
    Signal<> OnComplete;

private:
    Routine ShakeRoutine(bool isSmooth);
    Coroutine shaking_;
};

}  // namespace gy
