#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace gy {

class RectTransform;

// Scrolls `content` up and down inside `viewport` (its own object unless set) by dragging, never past the
// content's ends: a content shorter than the viewport stays at the top. The viewport clips what it shows
// and where it can be tapped (a RectMask is added to it on start if it has none).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;

    // 1 at the top of the content, 0 at its bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void Start() override;
    void LateUpdate() override { Clamp(); }
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override {}

private:
    RectTransform& View() const;
    // How far the content's top may be raised above the viewport's top.
    float ScrollRange() const;
    // The content's top above the viewport's top, in viewport units.
    float Offset() const;
    void MoveBy(float dy);
    void Clamp();
};

}  // namespace gy
