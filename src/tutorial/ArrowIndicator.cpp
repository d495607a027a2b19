/*
 * Starts an endless up and down tween from the object's height at Start, so it must be placed
 * before.
 */
#include "tutorial/ArrowIndicator.h"

#include "platform/scene/Transform.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTweens.h"

namespace gy {

void ArrowIndicator::Start() {
    TweenLocalMoveY(transform(), transform().localPosition().y + kRise, kDuration)
        .SetEase(Ease::InOutCirc)
        .SetLoops(-1, LoopType::Yoyo)
        .SetCosmetic();
}

}  // namespace gy
