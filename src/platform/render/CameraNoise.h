#pragma once

#include "platform/core/Vec3.h"
#include "platform/render/CameraPose.h"
#include "platform/scene/Component.h"

namespace gy {

// Smooth random shake added to the pose of the virtual camera on the same object while it is live. The gains
// scale the profile below; an amplitude gain of 0 keeps the camera still.
class CameraNoise : public Component {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    // The profile at gain 1: how far (world units / degrees) and how fast (cycles per second) it shakes.
    Vec3 positionAmplitude{0.05f, 0.05f, 0.05f};
    Vec3 rotationAmplitude{0.6f, 0.6f, 0.3f};
    float frequency = 6.0f;

    // Advances the noise by dt of game time and returns `pose` shaken.
    CameraPose Apply(const CameraPose& pose, float dt);

    void OnAttached() override;

private:
    float phase_ = 0.0f;
};

}  // namespace gy
