/*
 * Turns calls on a transform into tweens of two kinds. Moves, rotations, scales and look-ats give
 * TweenTo a getter and a setter that work on the transform, while jumps, paths, punches and shakes
 * hand the tween system a driver object built for that motion. Most public functions just pick a
 * space, axis or channel and forward to a helper in the unnamed namespace. Every route passes
 * through Targeting, which records the transform as the tween's target.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/scene/Transform.h"
#include "platform/tween/JumpDriver.h"
#include "platform/tween/PathDriver.h"
#include "platform/tween/PunchDriver.h"
#include "platform/tween/ShakeDriver.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/ValueTweens.h"

namespace gy {

namespace {

// The getters and setters hold a bare Transform pointer, so this target is what ties the tween's
// life to the transform's.
Tween Targeting(Transform& transform, Tween tween) { return tween.SetTarget(&transform); }

// The pointer to member lets one function serve x, y and z, in world or local space.
Tween MoveAxis(Transform& transform, float Vec3::*axis, float to, float duration, bool local) {
    Transform* t = &transform;
    return Targeting(transform, TweenTo(
        [t, axis, local] { return (local ? t->localPosition() : t->position()).*axis; },
        [t, axis, local](float v) {
            // Read anew on each write, so the other two components keep whatever they hold now;
            // tweens on x and y of one transform can run together.
            Vec3 p = local ? t->localPosition() : t->position();
            p.*axis = v;
            if (local) {
                t->SetLocalPosition(p);
            } else {
                t->SetPosition(p);
            }
        },
        to, duration));
}

Tween Jump(Transform& transform, Vec3 to, float power, int count, float duration, bool local) {
    return Targeting(transform, TweenSystem::Get().Create(
                                    std::make_unique<JumpDriver>(transform, to, power, count, local), duration));
}

PathTween Path(Transform& transform, std::span<const Vec3> points, float duration, bool local) {
    auto driver = std::make_unique<PathDriver>(transform, points, local);
    // Kept for the PathTween handle, which needs the driver after ownership has passed to the
    // system; moving the unique_ptr leaves the object at the same address.
    PathDriver* raw = driver.get();
    return PathTween(Targeting(transform, TweenSystem::Get().Create(std::move(driver), duration)), raw);
}

Tween Rotate(Transform& transform, Vec3 to, float duration, RotateMode mode, bool local) {
    Transform* t = &transform;
    if (mode == RotateMode::Beyond360) {
        // Treats the three angles as plain numbers, so whole turns survive: halfway in value from
        // 0 to 720 is 360, one full turn.
        return Targeting(transform, TweenTo(
            [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
            [t, local](Vec3 e) { local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e); }, to, duration));
    }
    // As a quaternion, an end of 720 degrees is the same orientation as 0, so whole turns in the
    // given angles are lost.
    return Targeting(transform, TweenTo(
        [t, local] { return local ? t->localRotation() : t->rotation(); },
        [t, local](Quat q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); }, Quat::Euler(to), duration));
}

// The TransformOffset made here holds no start yet; PunchDriver::Begin captures it, so changes to
// the transform before then count towards the start.
Tween Punch(Transform& transform, TransformChannel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto driver = std::make_unique<PunchDriver>(TransformOffset(transform, channel), punch, vibrato, elasticity);
    // The swings carry their own damping; an ease on top would bunch them up.
    return Targeting(transform, TweenSystem::Get().Create(std::move(driver), duration).SetEase(Ease::Linear));
}

Tween Shake(Transform& transform, TransformChannel channel, float duration, Vec3 strength, int vibrato,
            float randomness, bool fadeOut) {
    // The duration is needed twice: the driver multiplies it by vibrato to get its number of
    // points, and the system uses it as the tween's length.
    auto driver = std::make_unique<ShakeDriver>(TransformOffset(transform, channel), duration, strength, vibrato,
                                                randomness, fadeOut);
    // ShakeDriver gives each segment an equal share of progress, so a linear ease keeps the moves
    // evenly timed; a SetEase on the returned tween replaces it.
    return Targeting(transform, TweenSystem::Get().Create(std::move(driver), duration).SetEase(Ease::Linear));
}

}  // namespace

Tween TweenMove(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Targeting(transform, TweenTo([t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, to, duration));
}

Tween TweenLocalMove(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Targeting(transform,
                     TweenTo([t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, to, duration));
}

Tween TweenMoveX(Transform& transform, float to, float duration) { return MoveAxis(transform, &Vec3::x, to, duration, false); }
Tween TweenMoveY(Transform& transform, float to, float duration) { return MoveAxis(transform, &Vec3::y, to, duration, false); }
Tween TweenMoveZ(Transform& transform, float to, float duration) { return MoveAxis(transform, &Vec3::z, to, duration, false); }
Tween TweenLocalMoveX(Transform& transform, float to, float duration) {
    return MoveAxis(transform, &Vec3::x, to, duration, true);
}
Tween TweenLocalMoveY(Transform& transform, float to, float duration) {
    return MoveAxis(transform, &Vec3::y, to, duration, true);
}
Tween TweenLocalMoveZ(Transform& transform, float to, float duration) {
    return MoveAxis(transform, &Vec3::z, to, duration, true);
}

Tween TweenJump(Transform& transform, Vec3 to, float power, int count, float duration) {
    return Jump(transform, to, power, count, duration, false);
}
Tween TweenLocalJump(Transform& transform, Vec3 to, float power, int count, float duration) {
    return Jump(transform, to, power, count, duration, true);
}

PathTween TweenPath(Transform& transform, std::span<const Vec3> points, float duration) {
    return Path(transform, points, duration, false);
}
PathTween TweenLocalPath(Transform& transform, std::span<const Vec3> points, float duration) {
    return Path(transform, points, duration, true);
}

Tween TweenRotate(Transform& transform, Vec3 to, float duration, RotateMode mode) {
    return Rotate(transform, to, duration, mode, false);
}
Tween TweenLocalRotate(Transform& transform, Vec3 to, float duration, RotateMode mode) {
    return Rotate(transform, to, duration, mode, true);
}

Tween TweenLookAt(Transform& transform, Vec3 point, float duration, Vec3 up) {
    Transform* t = &transform;
    // Worked out when the tween is made, unlike the start rotation, which comes from the getter;
    // moving the transform later does not alter the end rotation.
    const Quat facing = Quat::LookRotation(point - transform.position(), up);
    return Targeting(transform,
                     TweenTo([t] { return t->rotation(); }, [t](Quat q) { t->SetRotation(q); }, facing, duration));
}

Tween TweenScale(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return Targeting(transform,
                     TweenTo([t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, to, duration));
}
Tween TweenScale(Transform& transform, float to, float duration) {
    return TweenScale(transform, Vec3(to, to, to), duration);
}

// The punch is added to the local position, so under a rotated or scaled parent the movement seen
// in the world differs from it.
Tween TweenPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, TransformChannel::Position, punch, duration, vibrato, elasticity);
}
Tween TweenPunchRotation(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, TransformChannel::Rotation, punch, duration, vibrato, elasticity);
}
Tween TweenPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, TransformChannel::Scale, punch, duration, vibrato, elasticity);
}

Tween TweenShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, TransformChannel::Position, duration, strength, vibrato, randomness, fadeOut);
}
Tween TweenShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, TransformChannel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}
// Strength is added to the scale rather than multiplied: 0.2 on an axis with scale 1 keeps it
// between 0.8 and 1.2.
Tween TweenShakeScale(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, TransformChannel::Scale, duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace gy
