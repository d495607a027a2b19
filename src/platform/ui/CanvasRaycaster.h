#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Mat4.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/ui/CanvasWalkState.h"

namespace gy {

class Canvas;
class GameObject;
class RectTransform;
class Transform;

// Hit-tests one canvas the way a walk of it would, at the price of what changed since the last test. The
// canvas's UI objects are kept in drawing order from one change of the hierarchy to the next (and through
// it, where they stay put). Walking up the drawing order, only an object that is a raycast target now is
// looked at, and only what it needs: the groups and masks above it, its matrix into canvas units (made
// again only where it or one above it moved, turned or scaled since, as its transform's pose stamp tells),
// and whether the line of sight crosses its rectangle, which is kept while that matrix, the line and every
// rectangle (the layout marks) stand. Activation, groups, masks and the graphics' own flags are read afresh
// on every test, so a panel that opens, grows or slides over a point covers it in that same test.
class CanvasRaycaster {
public:
    // The topmost enabled raycast target of `canvas` under a screen point, or nullptr. `hierarchyEpoch`
    // is the UI system's: when it moved on, the objects are gathered anew.
    GameObject* Raycast(const Canvas& canvas, unsigned hierarchyEpoch, Vec2 screenPoint);

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    struct Node {
        RectTransform* rectTransform = nullptr;
        int parent = -1;
        // Its matrix is the one made at pose stamp matrixAt; the groups and masks are those of test stateIn.
        CanvasWalkState state;
        std::uint64_t matrixAt = kNever;
        std::uint64_t stateIn = 0;
        Mat4 canvasToLocal;
        std::uint64_t inverseAt = kNever;
        bool flat = false;  // scaled to nothing along an axis: nothing on it can be hit
        // Whether the line of sight crosses its rectangle, as last worked out for this matrix, line and layout.
        bool crossed = false;
        std::uint64_t crossedAt = kNever;
        std::uint64_t crossedMarks = 0;
        std::uint64_t crossedLine = 0;
    };
    // Where the line of sight stood when it was last worked out; while all of it stands, so does the line.
    struct Aim {
        Vec2 screenPoint;
        int screenWidth = 0;
        int screenHeight = 0;
        std::uint64_t canvasPose = kNever;
        bool operator==(const Aim&) const = default;
    };

    void Gather(Transform& node, int parent, bool isRoot);
    const Mat4& LocalToCanvas(Node& node);
    const CanvasWalkState& StateOf(Node& node);
    // Works out the line of sight through the point if anything it depends on changed; false when it
    // misses the canvas plane.
    bool AimAt(const Canvas& canvas, Vec2 screenPoint);
    bool Crosses(Node& node);

    std::vector<Node> nodes_;
    int gathered_ = 0;
    unsigned epoch_ = 0;
    std::uint64_t test_ = 0;

    Aim aim_;
    bool aimed_ = false;  // aim_ tells the line of a screen-space canvas
    Mat4 canvasToClip_;
    Mat4 clipToCanvas_;
    bool hasClipToCanvas_ = false;
    Vec3 nearPoint_;
    Vec3 farPoint_;
    Vec2 canvasPoint_;
    bool crossesPlane_ = false;
    std::uint64_t line_ = 0;  // moves on whenever the line itself changed
};

}  // namespace gy
