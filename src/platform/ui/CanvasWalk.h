#pragma once

#include <algorithm>

#include "platform/core/Mat4.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasWalkState.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace gy {

// The UI object a walk takes in at `node`, or nullptr where the walk stops: only active UI objects take part
// (what hangs below a plain transform is not the canvas's), and a nested canvas draws on its own.
inline RectTransform* WalkedNode(Transform& node, bool isRoot) {
    RectTransform* rectTransform = RectTransform::Of(&node);
    if (!rectTransform || !node.gameObject().activeInHierarchy()) return nullptr;
    if (!isRoot && rectTransform->canvas()) return nullptr;
    return rectTransform;
}

// Adds what a node's own group and mask bring to the state its parent passed down; the state's matrix
// must already be the node's.
inline void TakeInGroupAndMask(const RectTransform& rectTransform, CanvasWalkState& state) {
    if (const CanvasGroup* group = rectTransform.canvasGroup(); group && group->enabled()) {
        state.alpha = (group->ignoreParentGroups ? 1.0f : state.alpha) * group->alpha;
        state.blocksRaycasts = (group->ignoreParentGroups || state.blocksRaycasts) && group->blocksRaycasts;
    }
    if (rectTransform.rectMask()) {
        const Rect r = rectTransform.rect();
        const Vec3 a = state.localToCanvas.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
        const Vec3 b = state.localToCanvas.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
        const Rect box = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        state.clip = state.clipped ? Rect::Intersect(state.clip, box) : box;
        state.clipped = true;
    }
}

// A node's place in its parent's space, as the walk multiplies it in.
inline Mat4 LocalMatrix(const Transform& node) {
    return Mat4::TRS(node.localPosition(), node.localRotation(), node.localScale());
}

namespace detail {
template <typename Visit>
void WalkNode(Transform& node, const CanvasWalkState& parentState, bool isRoot, Visit& visit) {
    RectTransform* rectTransform = WalkedNode(node, isRoot);
    if (!rectTransform) return;
    CanvasWalkState state = parentState;
    if (!isRoot) state.localToCanvas = parentState.localToCanvas * LocalMatrix(node);
    TakeInGroupAndMask(*rectTransform, state);
    for (Graphic* graphic : rectTransform->graphics()) {
        if (graphic->enabled()) visit(*graphic, state);
    }
    for (Transform* child : node.children()) WalkNode(*child, state, false, visit);
}
}  // namespace detail

// Visits the canvas's graphics in drawing order (parents before children, earlier siblings first) with
// what their groups, masks and transforms add up to. Inactive objects, nested canvases and plain transforms are skipped.
template <typename Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
    detail::WalkNode(canvas.transform(), CanvasWalkState{}, true, visit);
}

}  // namespace gy
