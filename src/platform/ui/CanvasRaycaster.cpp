#include "platform/ui/CanvasRaycaster.h"

#include <cstring>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"

namespace gy {

namespace {
// Bit for bit, so that a matrix kept is the one the walk would make now.
template <typename T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void CanvasRaycaster::Gather(Transform& node, int parent, bool isRoot) {
    RectTransform* rectTransform = WalkedNode(node, isRoot);
    if (!rectTransform) return;
    // Most changes of the hierarchy leave most of a canvas where it was: an object found in the same place
    // under the same parent keeps what was worked out for it, which its pose is checked against as ever.
    const int index = gathered_++;
    if (index == static_cast<int>(nodes_.size())) nodes_.emplace_back();
    Node& slot = nodes_[static_cast<std::size_t>(index)];
    if (slot.rectTransform != rectTransform || slot.parent != parent) {
        slot = Node{};
        slot.rectTransform = rectTransform;
        slot.parent = parent;
    }
    for (Transform* child : node.children()) Gather(*child, index, false);
    nodes_[static_cast<std::size_t>(index)].end = gathered_;
}

void CanvasRaycaster::Refresh(Node& node) {
    const RectTransform& rt = *node.rectTransform;
    if (node.parent < 0) {
        node.state = CanvasWalkState{};  // the canvas's own units
        node.matrixChanged = !node.hasMatrix;
    } else {
        const Node& parent = nodes_[static_cast<std::size_t>(node.parent)];
        node.state.alpha = parent.state.alpha;
        node.state.blocksRaycasts = parent.state.blocksRaycasts;
        node.state.clipped = parent.state.clipped;
        node.state.clip = parent.state.clip;
        node.matrixChanged = parent.matrixChanged || !node.hasMatrix || !Same(node.position, rt.localPosition()) ||
                             !Same(node.rotation, rt.localRotation()) || !Same(node.scale, rt.localScale());
        if (node.matrixChanged) {
            node.position = rt.localPosition();
            node.rotation = rt.localRotation();
            node.scale = rt.localScale();
            node.state.localToCanvas = parent.state.localToCanvas * LocalMatrix(rt);
        }
    }
    node.hasMatrix = true;
    if (node.matrixChanged) node.hasInverse = false;
    TakeInGroupAndMask(rt, node.state);
}

void CanvasRaycaster::LineOfSight(const Canvas& canvas, Vec2 screenPoint, Vec3& nearPoint, Vec3& farPoint) {
    const Mat4 canvasToClip = canvas.CanvasToClip();
    if (!hasLine_ || !Same(canvasToClip, canvasToClip_)) {
        canvasToClip_ = canvasToClip;
        clipToCanvas_ = canvasToClip.Inverse();
        hasLine_ = true;
    }
    Canvas::ScreenLineThrough(clipToCanvas_, screenPoint, nearPoint, farPoint);
}

GameObject* CanvasRaycaster::Raycast(const Canvas& canvas, unsigned hierarchyEpoch, Vec3 nearPoint, Vec3 farPoint,
                                     Vec2 canvasPoint) {
    if (epoch_ != hierarchyEpoch || nodes_.empty()) {
        epoch_ = hierarchyEpoch;
        gathered_ = 0;
        Gather(canvas.transform(), -1, true);
        nodes_.resize(static_cast<std::size_t>(gathered_));
    }
    // Down the tree: what each active object adds up to. An object let go since the gathering takes its
    // subtree out of this test; one taken in since has moved the epoch on.
    ++test_;
    const int count = static_cast<int>(nodes_.size());
    for (int i = 0; i < count;) {
        Node& node = nodes_[static_cast<std::size_t>(i)];
        if (!node.rectTransform->gameObject().activeInHierarchy()) {
            i = node.end;
            continue;
        }
        Refresh(node);
        node.testedIn = test_;
        ++i;
    }
    // Up the drawing order: the first hit is the topmost.
    for (int i = count - 1; i >= 0; --i) {
        Node& node = nodes_[static_cast<std::size_t>(i)];
        if (node.testedIn != test_ || !node.state.blocksRaycasts) continue;
        if (node.state.clipped && !node.state.clip.Contains(canvasPoint)) continue;
        const std::vector<Graphic*>& graphics = node.rectTransform->graphics();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic& graphic = **it;
            if (!graphic.enabled() || !graphic.raycastTarget) continue;
            if (!node.hasInverse) {
                node.canvasToLocal = node.state.localToCanvas.Inverse();
                // Inverse() answers identity for a matrix it cannot invert, which only identity itself
                // inverts to: such an object is scaled flat (a pop-up about to grow in) and hides nothing.
                node.flat = Same(node.canvasToLocal, Mat4{}) && !Same(node.state.localToCanvas, Mat4{});
                node.hasInverse = true;
            }
            if (node.flat) break;
            Vec2 local;
            if (Canvas::LineToPlane(node.canvasToLocal.MultiplyPoint(nearPoint), node.canvasToLocal.MultiplyPoint(farPoint),
                                    local) &&
                node.rectTransform->rect().Contains(local)) {
                return &graphic.gameObject();
            }
        }
    }
    return nullptr;
}

}  // namespace gy
