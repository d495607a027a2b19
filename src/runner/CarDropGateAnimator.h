#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace gy {

class MeshRenderer;
class ParticleSystem;

// The drop gate's arms: each squeezes (its first deformation out to kSmashWeight and back) as a car goes
// in, and the burst plays when they are done.
class CarDropGateAnimator : public Component {
public:
    static constexpr float kSmashWeight = 20.0f;
    static constexpr float kSmashHalf = 0.2f;  // each way

    std::vector<MeshRenderer*> arms;
    ParticleSystem* expParticle = nullptr;

    void SmashAnim();
};

}  // namespace gy
