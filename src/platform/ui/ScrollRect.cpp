/*
 * Scrolls by moving the content's anchored position. Everything is measured in viewport units with
 * y up: an offset of 0 shows the content's top, and an offset equal to the scroll range shows its
 * bottom. Dragging moves first and clamps after, and a clamp each late update catches changes of
 * size made elsewhere. The measuring helpers need content to be set, so their callers check it
 * first.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace gy {

// Without a viewport, the object's own transform must be a RectTransform, because the cast does
// not check.
RectTransform& ScrollRect::View() const {
    return viewport ? *viewport : static_cast<RectTransform&>(transform());
}

void ScrollRect::Start() {
    if (!View().gameObject().GetComponent<RectMask>()) View().gameObject().AddComponent<RectMask>();
}

float ScrollRect::Offset() const {
    Vec3 corners[4];
    content->GetWorldCorners(corners);
    // Corner 1 is the top left.
    const float contentTop = View().InverseTransformPoint(corners[1]).y;
    return contentTop - View().rect().yMax();
}

float ScrollRect::ScrollRange() const {
    // The rectangle's height leaves out the content's own scale, so it is applied here.
    const float contentHeight = content->rect().height * content->localScale().y;
    return std::max(0.0f, contentHeight - View().rect().height);
}

void ScrollRect::MoveBy(float dy) {
    if (dy == 0.0f) return;
    // dy is in viewport units; the content moves in its parent's, which differ when something is scaled.
    Vec2 delta{0.0f, dy};
    if (const Transform* parent = content->parent()) {
        // Subtracting two converted points cancels the translation and leaves only rotation and
        // scale.
        const Vec3 from = parent->InverseTransformPoint(View().TransformPoint(Vec3::zero()));
        const Vec3 to = parent->InverseTransformPoint(View().TransformPoint({0.0f, dy, 0.0f}));
        delta = {to.x - from.x, to.y - from.y};
    }
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
}

void ScrollRect::Clamp() {
    if (!content) return;
    const float offset = Offset();
    // With range 300 and offset 340 this moves by -40.
    MoveBy(Mathf::Clamp(offset, 0.0f, ScrollRange()) - offset);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const Canvas* canvas = Canvas::Nearest(transform());
    if (!content || !canvas) return;
    Vec2 now;
    Vec2 before;
    if (!canvas->ScreenPointToLocal(View(), data.position, now) ||
        !canvas->ScreenPointToLocal(View(), data.position - data.delta, before)) {
        return;
    }
    MoveBy(now.y - before.y);
    Clamp();
}

float ScrollRect::verticalNormalizedPosition() const {
    const float range = content ? ScrollRange() : 0.0f;
    // With nothing to scroll the position reads 1, which also avoids dividing by zero.
    return range > 0.0f ? 1.0f - Offset() / range : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (!content) return;
    // Position 0.25 with range 300 aims for offset 225; the move is what is left from the current
    // offset.
    MoveBy((1.0f - Mathf::Clamp01(position)) * ScrollRange() - Offset());
}

}  // namespace gy
