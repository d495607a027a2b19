#pragma once

#include <cstdint>

#include "platform/core/Mat4.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawList2D.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasOrderSetting.h"
#include "platform/ui/CanvasRaycaster.h"

namespace gy {

class Camera;
class RectTransform;
class Transform;
class UISystem;

// The root of a UI tree; its object must be made with GameObject::CreateWith<RectTransform>.
// A screen-space canvas covers the screen and scales its units from the reference resolution, matching
// the height (scale factor = Screen::height / 2436 by default), so layouts authored for a 1125 × 2436 phone
// keep their proportions vertically on any screen. A world-space canvas stays where its transform puts it
// and draws with the camera's view-projection, hidden behind the scene's geometry.
// Canvases draw in ascending sortingOrder, world-space ones before screen-space ones. A canvas inside
// another draws its subtree on its own (with its own sortingOrder) in its parent's mode.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    // Read and assigned as plain values; see CanvasOrderSetting.
    CanvasOrderSetting<RenderMode> renderMode = RenderMode::ScreenSpace;
    CanvasOrderSetting<int> sortingOrder = 0;
    Vec2 referenceResolution{1125.0f, 2436.0f};
    // World-space canvases draw with this camera, else the main camera, else worldViewProjection.
    Camera* worldCamera = nullptr;
    Mat4 worldViewProjection;
    // World-space canvases: screen pixels per canvas unit, for choosing the resolution of text and sprites.
    float worldPixelsPerUnit = 1.0f;

    ~Canvas() override;
    // The nearest canvas at or above a UI object, up its chain of UI parents; nullptr if none.
    static Canvas* Nearest(const Transform& transform);
    RectTransform& rectTransform() const;
    // The outermost canvas above (or this one) through the chain of UI parents: it decides the mode and the
    // scale. Kept until a UI object moves in the hierarchy or a canvas comes or goes.
    const Canvas& rootCanvas() const;
    bool isRootCanvas() const { return &rootCanvas() == this; }
    RenderMode effectiveRenderMode() const { return rootCanvas().renderMode; }
    // Screen pixels per canvas unit of a screen-space canvas; 1 for world space.
    float scaleFactor() const;
    float pixelsPerUnit() const;

    // Where a screen point (pixels, origin bottom-left) falls on the plane of `target`, in its local space;
    // false when the line of sight misses that plane.
    bool ScreenPointToLocal(const Transform& target, Vec2 screenPoint, Vec2& local) const;
    // The line of sight through a screen point, as two points in `target`'s local space; take them on
    // through a transform below it with LineToPlane to hit-test many objects for the price of one chain.
    void ScreenLineToLocal(const Transform& target, Vec2 screenPoint, Vec3& nearPoint, Vec3& farPoint) const;
    // Maps `target`'s local space to clip space; its inverse takes ScreenLineThrough into that space.
    Mat4 LocalToClip(const Transform& target) const;
    // The same line, for a caller that keeps the inverse of clip space to the local space it wants.
    static void ScreenLineThrough(const Mat4& clipToLocal, Vec2 screenPoint, Vec3& nearPoint, Vec3& farPoint);
    // Where the line through two points crosses the local z = 0 plane; false when it runs along it.
    static bool LineToPlane(Vec3 nearPoint, Vec3 farPoint, Vec2& local);
    // Maps the canvas's own units to clip space.
    Mat4 CanvasToClip() const;

    // What this canvas draws this frame (built on demand when no window drew it).
    const DrawList2D& drawList() const;

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    Mat4 WorldToClip() const;
    // World-space canvases before screen-space ones, then sortingOrder.
    std::int64_t SortKey() const { return SortKeyFor(effectiveRenderMode(), sortingOrder); }
    static std::int64_t SortKeyFor(RenderMode effectiveMode, int order) {
        return (effectiveMode == RenderMode::WorldSpace ? 0 : std::int64_t{1} << 40) + order;
    }

    DrawList2D drawList_;
    CanvasRaycaster raycaster_;
    unsigned registration_ = 0;
    std::int64_t sortedKey_ = 0;  // SortKey() as of the last sort
    mutable const Canvas* root_ = nullptr;
    mutable unsigned rootEpoch_ = 0;
    // The UI system while enrolled: the root is asked for by every sort check and layout pass, so its
    // hierarchy epoch is read from here rather than looked up through the engine each time.
    const UISystem* enrolledWith_ = nullptr;
};

}  // namespace gy
