#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/EngineSystem.h"

namespace gy {

class Window;
class TextureCache;
class SceneRenderer;
class OverlayRenderer;
struct DrawList2D;
struct SceneLighting;

// Draws each frame into the attached window, in the engine's render phase: presents the previous frame,
// draws each enabled camera that has a target texture into its texture, clears to the main camera's background, draws every active MeshRenderer and ParticleSystem (instanced by
// mesh + material), then the submitted overlays. Without a window it only drops the submitted overlays, so
// headless runs cost nothing. The frame drawn stays in the back buffer until the next frame, so
// Window::SaveScreenshot after Engine::Frame captures it.
class RenderSystem : public EngineSystem {
public:
    static constexpr int kOrder = 1000;  // after every other system's render work (cameras, UI)

    RenderSystem();
    ~RenderSystem() override;

    // Starts drawing into `window` (nullptr stops). GPU resources are made on the first frame and released
    // when the window closes or another one is attached.
    void SetWindow(Window* window);
    Window* window() const { return window_; }

    // Draws `list` after the 3-D scene this frame; lists draw in ascending sortingOrder, equal orders in
    // submission order. The list must stay alive and unchanged until the frame's render phase has run.
    void SubmitOverlay(const DrawList2D& list);

    const RenderStats& stats() const { return stats_; }

    int Order() const override { return kOrder; }
    void Render() override;

private:
    struct Submitted {
        int sortingOrder;
        int sequence;
        const DrawList2D* list;
    };
    bool EnsureResources();
    void ReleaseResources();
    void DrawFrame();
    SceneLighting Lighting();
    // Draws every enabled camera that has a target texture into it; returns the layers they draw.
    std::uint32_t DrawTextureCameras(const SceneLighting& lighting);

    Window* window_ = nullptr;
    ScopedConnection<> windowClosing_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<OverlayRenderer> overlay_;
    bool resourcesFailed_ = false;
    bool framePending_ = false;
    RenderQueue queue_;
    std::vector<Submitted> submitted_;
    std::vector<const DrawList2D*> sortedOverlays_;
    RenderStats stats_;
};

}  // namespace gy
