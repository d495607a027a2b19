#include "carrying/IdleCollider.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace gy {

void IdleCollider::SetActive(bool active) {
    if (col) col->SetEnabled(active);
    if (!cones) return;
    // A rise still under way must not lift the cones again after they were dropped.
    KillTweens(cones);
    if (active) {
        TweenLocalMoveY(*cones, 0.0f, kConesRaiseDuration);
        return;
    }
    Vec3 lowered = cones->localPosition();
    lowered.y = kConesLoweredHeight;
    cones->SetLocalPosition(lowered);
}

}  // namespace gy
