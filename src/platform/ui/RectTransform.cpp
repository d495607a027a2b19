#include "platform/ui/RectTransform.h"

namespace gy {

Rect RectTransform::ParentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    const Vec2 anchor = anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_);
    return p.min() + Vec2::Scale(p.size(), anchor);
}

Rect RectTransform::rect() const {
    const Vec2 size = Vec2::Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Vec2 origin = -Vec2::Scale(size, pivot_);
    return {origin.x, origin.y, size.x, size.y};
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
    SetLocalPosition({appliedReference_.x + v.x, appliedReference_.y + v.y, localPosition().z});
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    ApplyAnchoring();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    ApplyAnchoring();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyAnchoring();
}

void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    ApplyAnchoring();
}

void RectTransform::Stretch() {
    SetAnchors(Vec2::zero(), Vec2::one());
    sizeDelta_ = Vec2::zero();
    SetAnchoredPosition(Vec2::zero());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vec2 parentSize = ParentRect().size();
    if (axis == Axis::Horizontal) {
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    const Rect r = rect();
    const Mat4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

}  // namespace gy
