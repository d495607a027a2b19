#pragma once

#include "production/SequenceMachineAnimation.h"

namespace gy {

class MeshRenderer;

// The press: its plate (blend shape 0) comes down fully and goes back up.
class PressMachineAnimation : public SequenceMachineAnimation {
public:
    MeshRenderer* skinnedMesh = nullptr;

    PressMachineAnimation() : SequenceMachineAnimation(0.3f) {}

    void Setup(CargoType type) override;
    void Awake() override;
};

}  // namespace gy
