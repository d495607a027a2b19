/*
 * Replaces the base response to the vehicle, without reading obstacleType: the halves turn to
 * opposite yaws, 90 and -90 degrees, over 0.75 seconds.
 */
#include "runner/RunnerShredderObstacle.h"

#include "platform/physics/Collider.h"
#include "platform/tween/TransformTweens.h"

namespace gy {

void RunnerShredderObstacle::HitPlayer() {
    ShakeCamera(kShakeIntensity);
    if (obstacleCollider) obstacleCollider->SetEnabled(false);
    if (leftShredderParent) TweenLocalRotate(*leftShredderParent, {0.0f, kOpenYaw, 0.0f}, kOpenDuration);
    if (rightShredderParent) TweenLocalRotate(*rightShredderParent, {0.0f, -kOpenYaw, 0.0f}, kOpenDuration);
}

}  // namespace gy
