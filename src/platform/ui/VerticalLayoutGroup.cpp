/*
 * Enrols with the UI system while enabled and stacks its owner's active children when the layout
 * pass calls Arrange. Arrange first sums the children's heights, then may resize its own
 * rectangle, and last places each child from the top down. Enabling, disabling and changed
 * settings only mark the owner's RectTransform dirty; the placing waits for the next pass.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace gy {

VerticalLayoutGroup::~VerticalLayoutGroup() { RectTransform::LeaveOwner(*this); }

void VerticalLayoutGroup::OnAttached() { RectTransform::EnrolOnOwner(*this); }

void VerticalLayoutGroup::OnEnable() {
    Engine::Current().System<UISystem>().Register(*this);
    MarkOwner();
}

void VerticalLayoutGroup::OnDisable() {
    Engine::Current().System<UISystem>().Unregister(*this);
    MarkOwner();
}

void VerticalLayoutGroup::MarkOwner() {
    if (RectTransform* self = RectTransform::Of(&transform())) self->MarkLayoutDirty();
}

void VerticalLayoutGroup::NoticeChangedSettings() {
    // arranged_ is the copy Arrange took, so public fields can be written directly and still be
    // noticed here.
    if (!(Current() == arranged_)) MarkOwner();
}

void VerticalLayoutGroup::Arrange() {
    RectTransform* self = RectTransform::Of(&transform());
    if (!self) return;
    arranged_ = Current();
    // Raised while this code itself resizes and moves rectangles, so isArranging() tells those
    // changes from outside ones.
    arranging_ = true;
    float contentHeight = 0.0f;
    int count = 0;
    for (Transform* child : self->children()) {
        RectTransform* item = RectTransform::Of(child);
        if (!item || !child->gameObject().activeSelf()) continue;
        contentHeight += item->rect().height;
        ++count;
    }
    // Spacing lies only between children: three of them add two gaps, one or none adds nothing.
    if (count > 1) contentHeight += spacing * static_cast<float>(count - 1);
    if (fitHeightToChildren) {
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, contentHeight + padding.top + padding.bottom);
    }

    // Read after the fit above, which may have changed the height the children are aligned in.
    const Rect r = self->rect();
    const float innerWidth = r.width - padding.left - padding.right;
    const float innerHeight = r.height - padding.top - padding.bottom;
    const float ax = AlignmentX(childAlignment);
    // An AlignmentY of 1 starts at the top padding. At 0.5, an inner height of 100 with 60 of
    // content leaves 20 above the first child.
    float top = r.yMax() - padding.top - (innerHeight - contentHeight) * (1.0f - AlignmentY(childAlignment));
    for (Transform* child : self->children()) {
        RectTransform* item = RectTransform::Of(child);
        if (!item || !child->gameObject().activeSelf()) continue;
        const float height = item->rect().height;
        const float width = childControlWidth ? innerWidth : item->rect().width;
        const float left = r.xMin() + padding.left + (innerWidth - width) * ax;
        // Anchored at the top-left corner, the anchor point is (r.xMin, r.yMax).
        item->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        item->SetSizeDelta({width, height});
        const Vec2 pivot = item->pivot();
        // Position of the pivot relative to the top-left corner. A child 40 x 20 with a centred
        // pivot, 10 in and 5 down, gets (30, -15).
        item->SetAnchoredPosition(
            {left + width * pivot.x - r.xMin(), top - height + height * pivot.y - r.yMax()});
        top -= height + spacing;
    }
    arranging_ = false;
}

}  // namespace gy
