#pragma once

#include <vector>

#include "production/SequenceMachineAnimation.h"

namespace gy {

class MeshRenderer;
class ParticleSystem;
class Transform;

// The wash: two brushes spin a full turn in opposite directions while the spray plays.
class WashingMachineAnimation : public SequenceMachineAnimation {
public:
    std::vector<ParticleSystem*> particles;
    Transform* rightWasher = nullptr;
    Transform* leftWasher = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    std::vector<int> washerMatIndex;  // slots of each brush; matIndex holds those of the body

    WashingMachineAnimation() : SequenceMachineAnimation(0.3f) {}

    // The brushes' renderers, looked up on their objects on first use.
    MeshRenderer* RightWasherRnd();
    MeshRenderer* LeftWasherRnd();

    void DoAnimation() override;
    void Setup(CargoType type) override;
    void Awake() override;

private:
    MeshRenderer* rightWasherRnd = nullptr;
    MeshRenderer* leftWasherRnd = nullptr;
};

}  // namespace gy
