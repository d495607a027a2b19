#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "production/IMachineAnimation.h"
#include "production/ReplayableSequence.h"

namespace gy {

class MeshRenderer;

// The press: its plate (blend shape 0) comes down fully and goes back up.
class PressMachineAnimation : public Component, public IMachineAnimation {
public:
    MeshRenderer* skinnedMesh = nullptr;
    float animTime = 0.3f;
    std::vector<int> matIndex;  // slots painted in the line's colour

    void DoAnimation() override { sequence.Replay(); }
    void Setup(CargoType type) override;
    void Awake() override;

private:
    ReplayableSequence sequence;
};

}  // namespace gy
