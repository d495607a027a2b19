/*
 * Plays the squeeze of the gate's arms, finishing one still running before starting the next.
 */
#include "runner/CarDropGateAnimator.h"

#include "frame/TweenExtension.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"

namespace gy {

void CarDropGateAnimator::SmashAnim() {
    Ref<ParticleSystem> burst(expParticle);
    for (MeshRenderer* arm : arms) {
        if (!arm) continue;
        CompleteTweens(arm);
        // Two yoyo loops of 0.2 s, out and back, so the burst plays after 0.4 s, once for each
        // arm.
        TweenExtension::DOBlendShapeWeight(*arm, 0, kSmashWeight, kSmashHalf)
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([burst] {
                if (burst) burst->Play();
            });
    }
}

}  // namespace gy
