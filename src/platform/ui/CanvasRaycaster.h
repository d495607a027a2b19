#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Mat4.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/ui/CanvasWalkState.h"

namespace gy {

class Canvas;
class GameObject;
class RectTransform;
class Transform;

// Hit-tests one canvas the way a walk of it would, for a fraction of the price: the canvas's UI objects are
// kept in drawing order from one change of the hierarchy to the next (and through it, where they stay put),
// each with its matrix into canvas units and that matrix's inverse, and a matrix is made again only where
// the object or one above it was moved, turned or scaled since. Activation, groups, masks, rectangles and the graphics' own flags are read
// afresh on every test, so a panel that opens, grows or slides over a point covers it in that same test.
class CanvasRaycaster {
public:
    // The topmost enabled raycast target of `canvas` that the line of sight (two points in canvas units,
    // crossing the canvas plane at canvasPoint) hits, or nullptr. `hierarchyEpoch` is the UI system's:
    // when it moved on, the objects are gathered anew.
    GameObject* Raycast(const Canvas& canvas, unsigned hierarchyEpoch, Vec3 nearPoint, Vec3 farPoint,
                        Vec2 canvasPoint);

    // The line of sight through a screen point in canvas units, as Canvas::ScreenLineToLocal gives it for
    // the canvas's own transform; the inverse it takes is kept while the canvas-to-clip matrix stands.
    void LineOfSight(const Canvas& canvas, Vec2 screenPoint, Vec3& nearPoint, Vec3& farPoint);

private:
    struct Node {
        RectTransform* rectTransform = nullptr;
        int parent = -1;
        int end = 0;  // one past the last node below this one
        // The local pose the matrix was made from, to tell a change without a stamp.
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool hasMatrix = false;
        bool matrixChanged = false;  // in this test, so the nodes below make theirs again too
        bool hasInverse = false;
        bool flat = false;  // scaled to nothing along an axis: nothing on it can be hit
        std::uint64_t testedIn = 0;  // the last test that reached it active
        CanvasWalkState state;
        Mat4 canvasToLocal;
    };
    void Gather(Transform& node, int parent, bool isRoot);
    void Refresh(Node& node);

    std::vector<Node> nodes_;
    Mat4 canvasToClip_;
    Mat4 clipToCanvas_;
    bool hasLine_ = false;
    int gathered_ = 0;
    unsigned epoch_ = 0;
    std::uint64_t test_ = 0;
};

}  // namespace gy
