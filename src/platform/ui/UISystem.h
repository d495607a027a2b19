#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/scene/EngineSystem.h"
#include "platform/ui/EventSystem.h"

namespace gy {

class Canvas;
class GameObject;
class RectTransform;
class VerticalLayoutGroup;
struct DrawList2D;

// Runs the UI in the frame loop. The layout pass touches only what changed since the last one (see
// RectTransform) and runs where it is needed: in the input phase (after InputSystem), before this frame's
// pointer events are hit-tested against it, and in the render phase, before the draw lists are rebuilt;
// with nothing changed in between, the second finds nothing to do. Canvases are sorted only when asked
// for in drawing order after a change of the canvases or their order.
class UISystem : public EngineSystem {
public:
    static constexpr int kOrder = 50;

    UISystem();
    int Order() const override { return kOrder; }
    void Input() override;
    void Render() override;

    // Lays out what changed and rebuilds every canvas's draw list; Render does this each frame in a window.
    void BuildDrawLists();
    // Builds this frame's lists if the render phase skipped them.
    void EnsureDrawLists();
    // Lays out what changed since the last pass.
    void LayOut();
    // Enabled canvases in drawing order.
    const std::vector<Canvas*>& canvases();
    // The topmost raycast target under a screen point, or nullptr. Asked every frame (the joystick's cover
    // check), so each canvas answers from what its CanvasRaycaster keeps.
    GameObject* Raycast(Vec2 screenPoint);
    EventSystem& eventSystem() { return events_; }

    // The font size of every label on a screen-space canvas is multiplied by this (a player's larger text);
    // best-fit labels still shrink to their rectangles. Labels in the world keep their size.
    float textScale = 1.0f;

    // Canvases and layout groups enrol themselves while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(VerticalLayoutGroup& group);
    void Unregister(VerticalLayoutGroup& group);
    // A UI object moved in the hierarchy, or a canvas came or went: the canvases find their roots anew.
    void HierarchyChanged() { ++hierarchyEpoch_; }
    unsigned hierarchyEpoch() const { return hierarchyEpoch_; }

private:
    bool OrderIsStale() const;
    void SortCanvases();
    void Build(Canvas& canvas);

    std::vector<Canvas*> canvases_;  // in order of enabling
    std::vector<Canvas*> ordered_;   // in drawing order, as of the last sort
    std::vector<Canvas*> roots_;     // the root canvases among canvases_, in the same order
    // What a screen-space root was last fitted to the screen with, and what it was left as.
    struct FitStamps {
        int screenWidth = 0;
        int screenHeight = 0;
        Vec2 referenceResolution;
        std::uint64_t pose = 0;
        std::uint64_t layoutMarks = 0;
        bool operator==(const FitStamps&) const = default;
    };
    struct ScreenRoot {
        Canvas* canvas = nullptr;
        FitStamps fitted;
    };
    std::vector<ScreenRoot> screenRoots_;  // the screen-space ones among roots_
    std::uint64_t screenRootsEdits_ = 0;   // CanvasOrderEdits::count() as screenRoots_ was gathered
    std::vector<VerticalLayoutGroup*> layoutGroups_;
    unsigned nextRegistration_ = 0;
    unsigned hierarchyEpoch_ = 1;
    unsigned sortedEpoch_ = 0;  // the hierarchy the canvases' roots were last found in
    unsigned rootsEpoch_ = 0;   // the hierarchy roots_ was gathered in
    std::uint64_t checkedEdits_ = 0;  // CanvasOrderEdits::count() as the order was last checked
    std::uint64_t layoutMarksSeen_ = 0;  // RectTransform::layoutMarks() as the last layout pass began
    bool orderStale_ = false;
    bool listsStale_ = false;
    EventSystem events_;
};

}  // namespace gy
