#include "tutorial/PathFtue.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace gy {

namespace {
// Where a world point falls on a screen-space canvas, from the canvas's centre, in canvas units.
Vec2 CanvasPosition(Vec3 world, const Canvas* canvas) {
    const Camera* camera = Camera::main();
    if (!camera) return Vec2::zero();
    const Vec3 screen = camera->WorldToScreenPoint(world);
    const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
    const Vec2 centre{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
    return (Vec2{screen.x, screen.y} - centre) * (scale > 0.0f ? 1.0f / scale : 1.0f);
}
}  // namespace

void PathFtue::Awake() {
    canvas = Canvas::Nearest(transform());
    for (PathPoint& point : points) {
        if (!point.target) continue;
        if (const RectTransform* rect = RectTransform::Of(&point.target->transform())) {
            point.targetPos = rect->anchoredPosition();
        } else {
            point.targetPos = CanvasPosition(point.target->transform().position(), canvas);
        }
    }
    if (!Ready()) Log::Warning("PathFtue on {} has no hand or no points; it shows nothing", gameObject().name());
}

void PathFtue::Start() {
    if (Ready()) handT->SetAnchoredPosition(points.front().targetPos);
}

void PathFtue::OnEnable() {
    if (Ready()) StartCoroutine(Hand());
}

void PathFtue::OnDisable() {
    KillTweens(kTweenId);
    if (!Ready()) return;
    handT->SetAnchoredPosition(points.front().targetPos);
    handT->SetLocalEulerAngles(Vec3::zero());
}

Routine PathFtue::Hand() {
    bool pressed = false;
    while (true) {
        if (!isLooped) handT->SetAnchoredPosition(points.front().targetPos);
        for (const PathPoint& point : points) {
            co_await GlideTo(point);
            if (pressed == point.shouldFingerPress) continue;
            if (point.shouldFingerPress) {
                co_await Tilt({xRotation, yRotation, zRotation}, kPressDuration, kPressDuration - 0.1f);
            } else {
                co_await Tilt(Vec3::zero(), kLiftDuration, kLiftDuration);
            }
            pressed = point.shouldFingerPress;
        }
        // A path of one point, or of points the hand already stands on, takes no time to walk: without a
        // frame's pause here the routine would go round it for ever within one frame.
        co_await NextFrame{};
    }
}

Routine PathFtue::GlideTo(const PathPoint& point) {
    RectTransform* hand = handT;
    const float distance = Vec2::Distance(hand->anchoredPosition(), point.targetPos);
    // Already there (a one-point path after its first pass): nothing to move, and no tween made each frame.
    if (distance < 1e-3f) co_return;
    // A point without a speed is jumped to.
    const float duration = point.handSpeed > 0.0f ? distance / point.handSpeed : 0.0f;
    TweenTo([hand] { return hand->anchoredPosition(); }, [hand](Vec2 at) { hand->SetAnchoredPosition(at); },
            point.targetPos, duration)
        .SetTarget(hand)
        .SetEase(Ease::Linear)  // a steady speed, as the point asks
        .SetId(kTweenId)
        .SetUpdate(true);
    co_await WaitRealtime{duration};
}

Routine PathFtue::Tilt(Vec3 angles, float duration, float wait) {
    TweenLocalRotate(*handT, angles, duration).SetId(kTweenId).SetUpdate(true);
    co_await WaitRealtime{wait};
}

}  // namespace gy
