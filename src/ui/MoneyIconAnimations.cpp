/*
 * Enabling saves the current position and starts the flight to the target; disabling undoes both.
 */
#include "ui/MoneyIconAnimations.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace gy {

void MoneyIconAnimations::OnEnable() {
    startPos = transform().position();
    if (!target) return;
    flight_ = TweenMove(transform(), target->position(), duration).SetEase(Ease::InBack).OnComplete([this] {
        onComplete.Raise();
    });
}

void MoneyIconAnimations::OnDisable() {
    // Killed first, or the running tween could move it off startPos again.
    flight_.Kill();
    transform().SetPosition(startPos);
}

}  // namespace gy
