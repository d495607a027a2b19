#pragma once

#include "production/SequenceMachineAnimation.h"

namespace gy {

class MeshRenderer;
class Transform;

// A machine body that shudders: a fading scale shake of its model.
class BodyMachineAnimation : public SequenceMachineAnimation {
public:
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 2;
    static constexpr float kShakeRandomness = 90.0f;

    Transform* model = nullptr;
    MeshRenderer* meshRenderer = nullptr;

    BodyMachineAnimation() : SequenceMachineAnimation(0.3f) {}

    void Setup(CargoType type) override;
    void Awake() override;
};

}  // namespace gy
