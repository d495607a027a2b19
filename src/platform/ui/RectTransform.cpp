#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace gy {

Rect RectTransform::ParentRect() const {
    const RectTransform* parentRect = Of(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    const Vec2 anchor = anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_);
    return p.min() + Vec2::Scale(p.size(), anchor);
}

Rect RectTransform::rect() const {
    // Every setter a rectangle follows from marks the layout, a parent's and a move in the hierarchy too,
    // so one worked out since the last mark anywhere is the one that would be worked out now.
    if (rectAt_ == layoutMarks_) return rect_;
    const Vec2 size = Vec2::Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Vec2 origin = -Vec2::Scale(size, pivot_);
    rect_ = {origin.x, origin.y, size.x, size.y};
    rectAt_ = layoutMarks_;
    return rect_;
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = localPosition();
    return Vec2{p.x, p.y} - appliedReference_;
}

void RectTransform::ApplyAnchoring() {
    const Vec2 reference = AnchorReference();
    if (reference == appliedReference_) return;
    const Vec3 p = localPosition();
    SetLocalPosition({p.x + reference.x - appliedReference_.x, p.y + reference.y - appliedReference_.y, p.z});
    appliedReference_ = reference;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    appliedReference_ = AnchorReference();
    const Vec3 p = localPosition();
    const Vec3 wanted{appliedReference_.x + v.x, appliedReference_.y + v.y, p.z};
    if (wanted != p) SetLocalPosition(wanted);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyAnchoring();
    MarkLayoutDirty();
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    ApplyAnchoring();
    MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkLayoutDirty();
}

void RectTransform::Stretch() {
    SetAnchors(Vec2::zero(), Vec2::one());
    SetSizeDelta(Vec2::zero());
    SetAnchoredPosition(Vec2::zero());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vec2 parentSize = ParentRect().size();
    Vec2 v = sizeDelta_;
    if (axis == Axis::Horizontal) {
        v.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        v.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(v);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    const Rect r = rect();
    const Mat4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

void RectTransform::MarkLayoutDirty() {
    ++layoutMarks_;
    // A group resizing its own object to fit its children is already in the middle of laying it out.
    if (!layoutGroup_ || !layoutGroup_->isArranging()) layoutDirty_ = true;
    RectTransform* parentRect = Of(parent());
    // Not while that group is placing us: it knows.
    if (parentRect && parentRect->layoutGroup_ && !parentRect->layoutGroup_->isArranging()) {
        parentRect->layoutDirty_ = true;
    }
    // Stops at the first ancestor already marked: everything above it is marked too.
    for (RectTransform* up = parentRect; up && !up->childLayoutDirty_; up = Of(up->parent())) {
        up->childLayoutDirty_ = true;
    }
}

void RectTransform::LayOut(bool forced) {
    if (!gameObject().activeInHierarchy()) return;
    forced = forced || layoutDirty_;
    if (!forced && !childLayoutDirty_) return;
    // Cleared first: what this pass changes below (a group placing its children) marks them afresh, and
    // those marks are taken in by the walk down that follows.
    layoutDirty_ = false;
    childLayoutDirty_ = false;
    if (forced) {
        ApplyAnchoring();
        if (layoutGroup_ && layoutGroup_->enabled()) layoutGroup_->Arrange();
    }
    for (Transform* child : children()) {
        if (RectTransform* item = Of(child)) item->LayOut(forced);
    }
}

void RectTransform::OnPlacementChanged() {
    MarkLayoutDirty();
    // Which canvas is whose root may have changed.
    if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->HierarchyChanged();
}

void RectTransform::Enrol(Canvas& canvas) {
    if (!canvas_) canvas_ = &canvas;
    if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->HierarchyChanged();
}
void RectTransform::Enrol(CanvasGroup& group) {
    if (!canvasGroup_) canvasGroup_ = &group;
}
void RectTransform::Enrol(RectMask& mask) {
    if (!rectMask_) rectMask_ = &mask;
}
void RectTransform::Enrol(VerticalLayoutGroup& group) {
    if (!layoutGroup_) layoutGroup_ = &group;
    MarkLayoutDirty();
}
void RectTransform::Enrol(Graphic& graphic) { graphics_.push_back(&graphic); }

void RectTransform::Leave(const Component& component) {
    const Component* c = &component;
    if (canvas_ == c) {
        canvas_ = nullptr;
        if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->HierarchyChanged();
    }
    if (canvasGroup_ == c) canvasGroup_ = nullptr;
    if (rectMask_ == c) rectMask_ = nullptr;
    if (layoutGroup_ == c) layoutGroup_ = nullptr;
    std::erase_if(graphics_, [c](const Graphic* g) { return g == c; });
}

}  // namespace gy
