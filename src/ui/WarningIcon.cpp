/*
 * Runs two endless back-and-forth tweens on one transform, and Stop kills both before restoring
 * the neutral pose.
 */
#include "ui/WarningIcon.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace gy {

void WarningIcon::Play() {
    // Ends any running pair first, so repeated calls do not stack tweens.
    Stop();
    transform().SetLocalEulerAngles({0.0f, 0.0f, -20.0f});
    pulse_ = TweenScale(transform(), 1.1f, 0.3f).SetLoops(-1, LoopType::Yoyo);
    rock_ = TweenLocalRotate(transform(), {0.0f, 0.0f, 20.0f}, 0.4f).SetLoops(-1, LoopType::Yoyo);
}

void WarningIcon::Stop() {
    pulse_.Kill();
    rock_.Kill();
    transform().SetLocalRotation(Quat::identity());
    transform().SetLocalScale(Vec3::one());
}

}  // namespace gy
