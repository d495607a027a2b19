/*
 * Builds tweens for blend shape weights, graphic alpha and moves at a given speed. The speed forms
 * measure the distance at the time of the call, turn it into a duration through DurationFor and
 * pass that to the library's matching move. The weight and alpha tweens work through callbacks
 * that hold a raw pointer to the object, so it must be alive whenever they run; the same pointer
 * is set as the tween's target.
 */
#include "frame/TweenExtension.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Graphic.h"

namespace gy {

namespace {
// A distance of 6 at speed 3 takes 2 seconds. A zero or negative speed gives duration 0 instead of
// a division by zero or a negative time.
float DurationFor(float distance, float speed) { return speed > 0.0f ? distance / speed : 0.0f; }

// Shared by both weight forms, which differ only in the callback that supplies the start value.
template <typename StartWeight>
Tween TweenWeight(MeshRenderer& mesh, int index, StartWeight start, float target, float duration) {
    MeshRenderer* renderer = &mesh;
    return TweenTo(std::move(start), [renderer, index](float value) { renderer->SetBlendShapeWeight(index, value); },
                   target, duration)
        .SetTarget(renderer);
}
}  // namespace

Tween TweenExtension::DOBlendShapeWeight(MeshRenderer& mesh, int index, float target, float duration) {
    MeshRenderer* renderer = &mesh;
    // The start weight is read when the tween calls the getter, not when this method runs.
    return TweenWeight(mesh, index, [renderer, index] { return renderer->GetBlendShapeWeight(index); }, target, duration);
}

Tween TweenExtension::DOBlendShapeWeight(MeshRenderer& mesh, int index, float from, float target, float duration) {
    // The start is a captured constant, so the mesh's current weight plays no part in it.
    return TweenWeight(mesh, index, [from] { return from; }, target, duration);
}

Tween TweenExtension::DOAlpha(Graphic& graphic, float alpha, float duration) {
    Graphic* target = &graphic;
    return TweenAlpha([target] { return target->color; }, [target](Color c) { target->color = c; }, alpha, duration)
        .SetTarget(target);
}

Tween TweenExtension::DOMoveBySpeed(Transform& transform, Vec3 target, float speed) {
    // The duration is fixed here and does not follow later moves of the transform.
    return TweenMove(transform, target, DurationFor(Vec3::Distance(transform.position(), target), speed));
}

Tween TweenExtension::DOLocalMoveBySpeed(Transform& transform, Vec3 target, float speed) {
    // Distance and speed are in the parent's space, so a scaled parent changes the speed seen in
    // the world.
    return TweenLocalMove(transform, target, DurationFor(Vec3::Distance(transform.localPosition(), target), speed));
}

Tween TweenExtension::DOMoveXBySpeed(Transform& transform, float target, float speed) {
    // Only the gap along x sets the time, and fabs keeps it positive in both directions: from 5 to
    // 2 at speed 1.5 takes 2 seconds.
    return TweenMoveX(transform, target, DurationFor(std::fabs(transform.position().x - target), speed));
}

Tween TweenExtension::DOMoveYBySpeed(Transform& transform, float target, float speed) {
    return TweenMoveY(transform, target, DurationFor(std::fabs(transform.position().y - target), speed));
}

Tween TweenExtension::DOMoveZBySpeed(Transform& transform, float target, float speed) {
    return TweenMoveZ(transform, target, DurationFor(std::fabs(transform.position().z - target), speed));
}

Tween TweenExtension::DOLocalMoveXBySpeed(Transform& transform, float target, float speed) {
    // Like the world form, but the gap is measured in the parent's space, matching the local tween
    // it feeds.
    return TweenLocalMoveX(transform, target, DurationFor(std::fabs(transform.localPosition().x - target), speed));
}

Tween TweenExtension::DOLocalMoveYBySpeed(Transform& transform, float target, float speed) {
    return TweenLocalMoveY(transform, target, DurationFor(std::fabs(transform.localPosition().y - target), speed));
}

Tween TweenExtension::DOLocalMoveZBySpeed(Transform& transform, float target, float speed) {
    return TweenLocalMoveZ(transform, target, DurationFor(std::fabs(transform.localPosition().z - target), speed));
}

}  // namespace gy
