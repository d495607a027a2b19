#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Rect.h"

namespace gy {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class VerticalLayoutGroup;

// A transform that places a rectangle inside its parent's rectangle. The anchors are fractions of the
// parent rectangle (equal anchors pin a point, different ones stretch); the pivot is the fraction of this
// rectangle that sits at the anchor point plus anchoredPosition; sizeDelta is the size beyond what the
// anchors span. Local position follows the anchors: when the parent's rectangle changes, the UI's layout
// pass moves this object to keep anchoredPosition. The pass runs only where something changed: setters that
// change a rectangle, reparenting, sibling order and activation mark the node, and the marks lead the pass
// down from the canvas. Moving, turning or scaling an element changes no rectangle, so it needs no pass.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() { kind_ = &kKind; }
    // The transform as a RectTransform, or nullptr when it is a plain one.
    static RectTransform* Of(Transform* transform) {
        return transform && transform->kind() == &kKind ? static_cast<RectTransform*>(transform) : nullptr;
    }
    static const RectTransform* Of(const Transform* transform) {
        return transform && transform->kind() == &kKind ? static_cast<const RectTransform*>(transform) : nullptr;
    }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
    void SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Anchors to fill the parent exactly (stretch on both axes, no margins).
    void Stretch();
    // Makes the size along one axis `size`, whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This rectangle in its own local space (the pivot is the origin); kept until the next layout mark.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;

    // Moves the object after its parent's rectangle or its anchors changed; the layout pass calls it.
    void ApplyAnchoring();

    // Asks the next layout pass to re-anchor this node and everything below it, and to re-arrange the
    // layout group of its parent, which stacks by its children's sizes.
    void MarkLayoutDirty();
    // Whether the pass must come down here: this node or one below it was marked.
    bool needsLayout() const { return layoutDirty_ || childLayoutDirty_; }
    // Moves on with every mark, anywhere: a layout pass that saw it unchanged since it last began has
    // nothing to do.
    static std::uint64_t layoutMarks() { return layoutMarks_; }
    // The layout pass below this node: anchoring, then the layout group, then the children; `forced` when
    // this node's parent rectangle may have changed. Inactive nodes wait, keeping their marks.
    void LayOut(bool forced = false);

    // The UI components on this object, kept by the components themselves so per-frame walks look nothing up.
    Canvas* canvas() const { return canvas_; }
    CanvasGroup* canvasGroup() const { return canvasGroup_; }
    RectMask* rectMask() const { return rectMask_; }
    VerticalLayoutGroup* layoutGroup() const { return layoutGroup_; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    // Each UI component enrols on attaching and leaves as it ends; the first of a kind holds the slot.
    // These two serve its OnAttached and destructor, and do nothing on an object without a RectTransform.
    template <typename T>
    static void EnrolOnOwner(T& component) {
        if (RectTransform* owner = Of(&component.transform())) owner->Enrol(component);
    }
    static void LeaveOwner(const Component& component) {
        if (RectTransform* owner = Of(&component.transform())) owner->Leave(component);
    }
    void Enrol(Canvas& canvas);
    void Enrol(CanvasGroup& group);
    void Enrol(RectMask& mask);
    void Enrol(VerticalLayoutGroup& group);
    void Enrol(Graphic& graphic);
    void Leave(const Component& component);

private:
    void OnPlacementChanged() override;
    Vec2 AnchorReference() const;
    Rect ParentRect() const;

    static constexpr char kKind = 0;
    static inline std::uint64_t layoutMarks_ = 0;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 appliedReference_;  // the anchor point localPosition was last measured from
    mutable Rect rect_;
    mutable std::uint64_t rectAt_ = ~std::uint64_t{0};  // layoutMarks() as rect_ was worked out
    bool layoutDirty_ = true;
    bool childLayoutDirty_ = false;
    Canvas* canvas_ = nullptr;
    CanvasGroup* canvasGroup_ = nullptr;
    RectMask* rectMask_ = nullptr;
    VerticalLayoutGroup* layoutGroup_ = nullptr;
    std::vector<Graphic*> graphics_;
};

}  // namespace gy
