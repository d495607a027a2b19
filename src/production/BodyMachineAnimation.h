#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "production/IMachineAnimation.h"
#include "production/ReplayableSequence.h"

namespace gy {

class MeshRenderer;
class Transform;

// A machine body that shudders: a fading scale shake of its model.
class BodyMachineAnimation : public Component, public IMachineAnimation {
public:
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 2;
    static constexpr float kShakeRandomness = 90.0f;

    Transform* model = nullptr;
    float animTime = 0.3f;
    MeshRenderer* meshRenderer = nullptr;
    std::vector<int> matIndex;

    void DoAnimation() override { sequence.Replay(); }
    void Setup(CargoType type) override;
    void Awake() override;

private:
    ReplayableSequence sequence;
};

}  // namespace gy
