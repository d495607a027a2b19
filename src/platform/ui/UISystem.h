#pragma once

#include <vector>

#include "platform/core/Vec2.h"
#include "platform/scene/EngineSystem.h"
#include "platform/ui/EventSystem.h"

namespace gy {

class Canvas;
class GameObject;
class RectTransform;
struct DrawList2D;

// Runs the UI in the frame loop. In the input phase (after InputSystem) it lays out every canvas and sends
// this frame's pointer events to the UI; in the render phase it lays out again (Update may have changed
// things), rebuilds each canvas's draw list and hands the lists to the renderer.
class UISystem : public EngineSystem {
public:
    static constexpr int kOrder = 50;

    UISystem();
    int Order() const override { return kOrder; }
    void Input() override;
    void Render() override;

    // Lays out and rebuilds every canvas's draw list; Render does this each frame.
    void BuildDrawLists();
    // Builds this frame's lists if the render phase skipped them.
    void EnsureDrawLists();
    // Enabled canvases in drawing order, as of the last build.
    const std::vector<Canvas*>& canvases() const { return ordered_; }
    // The topmost raycast target under a screen point, or nullptr.
    GameObject* Raycast(Vec2 screenPoint) const;
    EventSystem& eventSystem() { return events_; }

    // Canvases enrol themselves while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    void LayOut();
    void SortCanvases();
    void Build(Canvas& canvas);

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> ordered_;
    unsigned nextRegistration_ = 0;
    bool listsStale_ = false;
    EventSystem events_;
};

}  // namespace gy
