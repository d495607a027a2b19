#pragma once

#include <span>

#include "platform/core/Vec3.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Tween.h"

namespace gy {

class Transform;

// Every tween here has the transform as its target: KillTweens(&transform) finds them, and they die with
// the transform's object. Start values are read when the tween starts.

enum class RotateMode {
    Fast,       // the shortest way to the end rotation
    Beyond360,  // lerp the Euler angles as given, so 0 → 720 turns twice
};

Tween TweenMove(Transform& transform, Vec3 to, float duration);
Tween TweenLocalMove(Transform& transform, Vec3 to, float duration);
Tween TweenMoveX(Transform& transform, float to, float duration);
Tween TweenMoveY(Transform& transform, float to, float duration);
Tween TweenMoveZ(Transform& transform, float to, float duration);
Tween TweenLocalMoveX(Transform& transform, float to, float duration);
Tween TweenLocalMoveY(Transform& transform, float to, float duration);
Tween TweenLocalMoveZ(Transform& transform, float to, float duration);

// Ends at `to` after `count` hops, each peaking `power` above the straight line.
Tween TweenJump(Transform& transform, Vec3 to, float power, int count, float duration);
Tween TweenLocalJump(Transform& transform, Vec3 to, float power, int count, float duration);

// Straight lines from the current position through each point.
PathTween TweenPath(Transform& transform, std::span<const Vec3> points, float duration);
PathTween TweenLocalPath(Transform& transform, std::span<const Vec3> points, float duration);

// Euler angles in degrees.
Tween TweenRotate(Transform& transform, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform& transform, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
// Turns to face a world point (as seen from where the transform is when the tween is made).
Tween TweenLookAt(Transform& transform, Vec3 point, float duration, Vec3 up = Vec3::up());

Tween TweenScale(Transform& transform, Vec3 to, float duration);
Tween TweenScale(Transform& transform, float to, float duration);

// Out by `punch` and back in `vibrato` damped swings; ends where it began. Rotation punches are degrees.
Tween TweenPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween TweenPunchRotation(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween TweenPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Random jitter of up to `strength` per axis, `vibrato` moves a second; ends where it began.
Tween TweenShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                         bool fadeOut = true);
Tween TweenShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                         bool fadeOut = true);
Tween TweenShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);

}  // namespace gy
