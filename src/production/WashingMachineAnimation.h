#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "production/IMachineAnimation.h"
#include "production/ReplayableSequence.h"

namespace gy {

class MeshRenderer;
class ParticleSystem;
class Transform;

// The wash: two brushes spin a full turn in opposite directions while the spray plays.
class WashingMachineAnimation : public Component, public IMachineAnimation {
public:
    std::vector<ParticleSystem*> particles;
    float animTime = 0.3f;
    Transform* rightWasher = nullptr;
    Transform* leftWasher = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    std::vector<int> matIndex;        // slots of the body
    std::vector<int> washerMatIndex;  // slots of each brush

    // The brushes' renderers, looked up on their objects on first use.
    MeshRenderer* RightWasherRnd();
    MeshRenderer* LeftWasherRnd();

    void DoAnimation() override;
    void Setup(CargoType type) override;
    void Awake() override;

private:
    ReplayableSequence sequence;
    MeshRenderer* rightWasherRnd = nullptr;
    MeshRenderer* leftWasherRnd = nullptr;
};

}  // namespace gy
