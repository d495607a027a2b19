#pragma once

#include "platform/scene/Component.h"
#include "production/IMachineAnimation.h"

namespace gy {

class Animator;
class MeshRenderer;

// A robot arm whose motion lives in its animator, started by the "Produce" trigger.
class RobotArmAnimation : public Component, public IMachineAnimation {
public:
    Animator* animator = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    int matIndex = 0;  // the one slot painted in the line's colour

    void DoAnimation() override;
    void Setup(CargoType type) override;
};

}  // namespace gy
