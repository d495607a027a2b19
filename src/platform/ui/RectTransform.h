#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Rect.h"

namespace gy {

// A transform that places a rectangle inside its parent's rectangle. The anchors are fractions of the
// parent rectangle (equal anchors pin a point, different ones stretch); the pivot is the fraction of this
// rectangle that sits at the anchor point plus anchoredPosition; sizeDelta is the size beyond what the
// anchors span. Local position follows the anchors: when the parent's rectangle changes, the UI's layout
// pass (once before events and once before drawing each frame) moves this object to keep anchoredPosition.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void SetAnchoredPosition(Vec2 v);
    // Anchors to fill the parent exactly (stretch on both axes, no margins).
    void Stretch();
    // Makes the size along one axis `size`, whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This rectangle in its own local space (the pivot is the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;

    // Moves the object after its parent's rectangle or its anchors changed; the layout pass calls it.
    void ApplyAnchoring();

private:
    Vec2 AnchorReference() const;
    Rect ParentRect() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 appliedReference_;  // the anchor point localPosition was last measured from
};

}  // namespace gy
