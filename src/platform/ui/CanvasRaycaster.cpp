#include "platform/ui/CanvasRaycaster.h"

#include <cstring>

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"

namespace gy {

namespace {
// Bit for bit, so that a matrix kept is the one the walk would make now.
template <typename T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool IsRaycastTarget(const RectTransform& rectTransform) {
    for (const Graphic* graphic : rectTransform.graphics()) {
        if (graphic->enabled() && graphic->raycastTarget) return true;
    }
    return false;
}
}  // namespace

void CanvasRaycaster::Gather(Transform& node, int parent, bool isRoot) {
    RectTransform* rectTransform = WalkedNode(node, isRoot);
    if (!rectTransform) return;
    // Most changes of the hierarchy leave most of a canvas where it was: an object found in the same place
    // under the same parent keeps what was worked out for it, which its pose stamp is checked against as ever.
    const int index = gathered_++;
    if (index == static_cast<int>(nodes_.size())) nodes_.emplace_back();
    Node& slot = nodes_[static_cast<std::size_t>(index)];
    if (slot.rectTransform != rectTransform || slot.parent != parent) {
        slot = Node{};
        slot.rectTransform = rectTransform;
        slot.parent = parent;
    }
    for (Transform* child : node.children()) Gather(*child, index, false);
}

const Mat4& CanvasRaycaster::LocalToCanvas(Node& node) {
    // A pose stamp moves with every change of the object or one above it, so a matrix made at the stamp
    // read now was made from the parent's matrix as it stands too. The root's is the canvas's own units.
    const std::uint64_t stamp = node.parent < 0 ? 0 : node.rectTransform->poseStamp();
    if (node.matrixAt != stamp) {
        if (node.parent >= 0) {
            Node& parent = nodes_[static_cast<std::size_t>(node.parent)];
            node.state.localToCanvas = LocalToCanvas(parent) * LocalMatrix(*node.rectTransform);
        }
        node.matrixAt = stamp;
    }
    return node.state.localToCanvas;
}

const CanvasWalkState& CanvasRaycaster::StateOf(Node& node) {
    if (node.stateIn == test_) return node.state;
    CanvasWalkState& state = node.state;
    if (node.parent < 0) {
        state.alpha = 1.0f;
        state.blocksRaycasts = true;
        state.clipped = false;
    } else {
        const CanvasWalkState& above = StateOf(nodes_[static_cast<std::size_t>(node.parent)]);
        state.alpha = above.alpha;
        state.blocksRaycasts = above.blocksRaycasts;
        state.clipped = above.clipped;
        state.clip = above.clip;
    }
    // A mask's box is taken into canvas units through its matrix.
    if (node.rectTransform->rectMask()) LocalToCanvas(node);
    TakeInGroupAndMask(*node.rectTransform, state);
    node.stateIn = test_;
    return state;
}

bool CanvasRaycaster::AimAt(const Canvas& canvas, Vec2 screenPoint) {
    // A screen-space canvas's clip space follows from the screen and the canvas's own pose alone; a
    // world-space one's from a camera as well, so its matrix is made and compared each time.
    const bool screenSpace = canvas.effectiveRenderMode() == Canvas::RenderMode::ScreenSpace;
    const Aim aim{screenPoint, Screen::width(), Screen::height(), canvas.transform().poseStamp()};
    if (screenSpace && aimed_ && aim == aim_) return crossesPlane_;
    const Mat4 canvasToClip = canvas.CanvasToClip();
    if (!hasClipToCanvas_ || !Same(canvasToClip, canvasToClip_)) {
        canvasToClip_ = canvasToClip;
        clipToCanvas_ = canvasToClip.Inverse();
        hasClipToCanvas_ = true;
    }
    Vec3 nearPoint, farPoint;
    Canvas::ScreenLineThrough(clipToCanvas_, screenPoint, nearPoint, farPoint);
    if (line_ == 0 || !Same(nearPoint, nearPoint_) || !Same(farPoint, farPoint_)) {
        nearPoint_ = nearPoint;
        farPoint_ = farPoint;
        crossesPlane_ = Canvas::LineToPlane(nearPoint, farPoint, canvasPoint_);
        ++line_;
    }
    aim_ = aim;
    aimed_ = screenSpace;
    return crossesPlane_;
}

bool CanvasRaycaster::Crosses(Node& node) {
    const Mat4& localToCanvas = LocalToCanvas(node);
    const std::uint64_t marks = RectTransform::layoutMarks();
    if (node.crossedAt == node.matrixAt && node.crossedMarks == marks && node.crossedLine == line_) return node.crossed;
    if (node.inverseAt != node.matrixAt) {
        node.canvasToLocal = localToCanvas.Inverse();
        // Inverse() answers identity for a matrix it cannot invert, which only identity itself inverts
        // to: such an object is scaled flat (a pop-up about to grow in) and hides nothing.
        node.flat = Same(node.canvasToLocal, Mat4{}) && !Same(localToCanvas, Mat4{});
        node.inverseAt = node.matrixAt;
    }
    Vec2 local;
    node.crossed = !node.flat &&
                   Canvas::LineToPlane(node.canvasToLocal.MultiplyPoint(nearPoint_),
                                       node.canvasToLocal.MultiplyPoint(farPoint_), local) &&
                   node.rectTransform->rect().Contains(local);
    node.crossedAt = node.matrixAt;
    node.crossedMarks = marks;
    node.crossedLine = line_;
    return node.crossed;
}

GameObject* CanvasRaycaster::Raycast(const Canvas& canvas, unsigned hierarchyEpoch, Vec2 screenPoint) {
    if (epoch_ != hierarchyEpoch || nodes_.empty()) {
        epoch_ = hierarchyEpoch;
        gathered_ = 0;
        Gather(canvas.transform(), -1, true);
        nodes_.resize(static_cast<std::size_t>(gathered_));
    }
    ++test_;
    bool aimed = false;
    // Up the drawing order: the first hit is the topmost. An object let go since the gathering is out of
    // this test; one taken in since has moved the epoch on.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        Node& node = *it;
        const RectTransform& rectTransform = *node.rectTransform;
        if (!IsRaycastTarget(rectTransform) || !rectTransform.gameObject().activeInHierarchy()) continue;
        const CanvasWalkState& state = StateOf(node);
        if (!state.blocksRaycasts) continue;
        if (!aimed) {
            if (!AimAt(canvas, screenPoint)) return nullptr;
            aimed = true;
        }
        if (state.clipped && !state.clip.Contains(canvasPoint_)) continue;
        if (Crosses(node)) return &rectTransform.gameObject();
    }
    return nullptr;
}

}  // namespace gy
