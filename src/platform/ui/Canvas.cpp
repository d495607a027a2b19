/*
 * Maps between screen pixels, clip space and the local space of UI objects, with mode and scale
 * taken from the outermost canvas. Hit tests run the drawing matrix backwards: the inverse of
 * local-to-clip turns a screen point into a near and a far point, and the line through them is cut
 * with the plane z = 0. While enabled, the canvas is registered with the UISystem, whose hierarchy
 * epoch tells when the cached root is stale.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace gy {

Canvas::~Canvas() { RectTransform::LeaveOwner(*this); }

Canvas* Canvas::Nearest(const Transform& transform) {
    for (const RectTransform* t = RectTransform::Of(&transform); t; t = RectTransform::Of(t->parent())) {
        if (t->canvas()) return t->canvas();
    }
    return nullptr;
}

RectTransform& Canvas::rectTransform() const { return static_cast<RectTransform&>(transform()); }

const Canvas& Canvas::rootCanvas() const {
    const unsigned epoch =
        enrolledWith_ ? enrolledWith_->hierarchyEpoch() : Engine::Current().System<UISystem>().hierarchyEpoch();
    if (root_ && rootEpoch_ == epoch) return *root_;
    const Canvas* root = this;
    for (const RectTransform* t = RectTransform::Of(transform().parent()); t; t = RectTransform::Of(t->parent())) {
        // No break here: each later hit lies further up, so the last one found is the outermost.
        if (const Canvas* c = t->canvas()) root = c;
    }
    root_ = root;
    rootEpoch_ = epoch;
    return *root;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace || root.referenceResolution.y <= 0.0f) return 1.0f;
    // Only height counts: a screen 1218 pixels high against the default 2436 gives 0.5.
    return static_cast<float>(Screen::height()) / root.referenceResolution.y;
}

float Canvas::pixelsPerUnit() const {
    const Canvas& root = rootCanvas();
    return root.renderMode == RenderMode::WorldSpace ? root.worldPixelsPerUnit : scaleFactor();
}

Mat4 Canvas::WorldToClip() const {
    if (effectiveRenderMode() == RenderMode::WorldSpace) {
        const Canvas& root = rootCanvas();
        const Camera* camera = root.worldCamera ? root.worldCamera : Camera::main();
        return camera ? camera->viewProjectionMatrix() : root.worldViewProjection;
    }
    // A screen-space canvas's world space is screen pixels.
    return Mat4::Orthographic(0.0f, static_cast<float>(Screen::width()), 0.0f, static_cast<float>(Screen::height()),
                              -1000.0f, 1000.0f);
}

Mat4 Canvas::LocalToClip(const Transform& target) const { return WorldToClip() * target.localToWorldMatrix(); }

Mat4 Canvas::CanvasToClip() const { return LocalToClip(transform()); }

bool Canvas::ScreenPointToLocal(const Transform& target, Vec2 screenPoint, Vec2& local) const {
    Vec3 nearPoint, farPoint;
    ScreenLineToLocal(target, screenPoint, nearPoint, farPoint);
    return LineToPlane(nearPoint, farPoint, local);
}

void Canvas::ScreenLineToLocal(const Transform& target, Vec2 screenPoint, Vec3& nearPoint, Vec3& farPoint) const {
    ScreenLineThrough(LocalToClip(target).Inverse(), screenPoint, nearPoint, farPoint);
}

void Canvas::ScreenLineThrough(const Mat4& clipToLocal, Vec2 screenPoint, Vec3& nearPoint, Vec3& farPoint) {
    // Pixels become -1 to 1: x = 750 on a 1000-pixel width gives 0.75 * 2 - 1 = 0.5.
    const Vec2 ndc{screenPoint.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f,
                   screenPoint.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f};
    nearPoint = clipToLocal.MultiplyPoint({ndc.x, ndc.y, -1.0f});
    farPoint = clipToLocal.MultiplyPoint({ndc.x, ndc.y, 1.0f});
}

bool Canvas::LineToPlane(Vec3 nearPoint, Vec3 farPoint, Vec2& local) {
    const float dz = farPoint.z - nearPoint.z;
    // Equal depths would make the division below blow up; local is left untouched.
    if (std::fabs(dz) < 1e-9f) return false;
    // With z = -2 at the near point and 6 at the far one, dz is 8 and t is 0.25. t is not clamped,
    // so the crossing may lie beyond either point.
    const float t = -nearPoint.z / dz;
    local = {nearPoint.x + (farPoint.x - nearPoint.x) * t, nearPoint.y + (farPoint.y - nearPoint.y) * t};
    return true;
}

void Canvas::OnAttached() { RectTransform::EnrolOnOwner(*this); }

void Canvas::OnEnable() {
    // rectTransform() casts without checking, so a canvas on a plain transform has to stop here.
    if (!RectTransform::Of(&transform())) {
        Log::Error("Canvas \"{}\" needs a RectTransform: make its object with GameObject::CreateWith<RectTransform>",
                   gameObject().name());
        return;
    }
    Engine::Current().System<UISystem>().Register(*this);
    rectTransform().MarkLayoutDirty();
}

void Canvas::OnDisable() { Engine::Current().System<UISystem>().Unregister(*this); }

}  // namespace gy

namespace gy {

const DrawList2D& Canvas::drawList() const {
    // Must come before the return, which hands out the canvas's own list rather than a copy.
    Engine::Current().System<UISystem>().EnsureDrawLists();
    return drawList_;
}

}  // namespace gy
