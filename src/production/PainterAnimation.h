#pragma once

#include "production/SequenceMachineAnimation.h"

namespace gy {

class MeshRenderer;

// The paint gantry: its three spray heads (blend shapes 0, 1, 2) dip and lift one after the other.
class PainterAnimation : public SequenceMachineAnimation {
public:
    static constexpr int kSprayHeads = 3;
    // Of animTime: each head rises for this long, then falls after the delay for the fall time.
    static constexpr float kRiseShare = 0.3f;
    static constexpr float kFallDelayShare = 0.31f;
    static constexpr float kFallShare = 0.2f;

    MeshRenderer* rend = nullptr;

    PainterAnimation() : SequenceMachineAnimation(1.0f) {}

    void Setup(CargoType type) override;
    void Awake() override;
};

}  // namespace gy
