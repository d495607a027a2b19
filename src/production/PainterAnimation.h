#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "production/IMachineAnimation.h"
#include "production/ReplayableSequence.h"

namespace gy {

class MeshRenderer;

// The paint gantry: its three spray heads (blend shapes 0, 1, 2) dip and lift one after the other.
class PainterAnimation : public Component, public IMachineAnimation {
public:
    static constexpr int kSprayHeads = 3;
    // Of animTime: each head rises for this long, then falls after the delay for the fall time.
    static constexpr float kRiseShare = 0.3f;
    static constexpr float kFallDelayShare = 0.31f;
    static constexpr float kFallShare = 0.2f;

    MeshRenderer* rend = nullptr;
    float animTime = 1.0f;
    std::vector<int> matIndex;

    void DoAnimation() override { sequence.Replay(); }
    void Setup(CargoType type) override;
    void Awake() override;

private:
    ReplayableSequence sequence;
};

}  // namespace gy
