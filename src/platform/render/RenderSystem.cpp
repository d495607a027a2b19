/*
 * Runs the frame for the attached window: cameras with a target texture first, then the main
 * camera, then the submitted overlays in order. GPU objects are created by the first Render that
 * has a window and dropped when the window changes or closes. One queue_ serves all cameras, so
 * each Build must be followed by its Draw before the next camera reuses it. Counters in stats_ add
 * up across those passes.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/OverlayRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() {
    ReleaseResources();
}

void RenderSystem::SetWindow(Window* window) {
    if (window == window_) return;
    // Comes before window_ changes because the GPU objects were built on the old window's GL
    // interface. Passing the window already attached returns above, so it does not clear an
    // earlier resource failure.
    ReleaseResources();
    windowClosing_.Reset();
    window_ = window;
    framePending_ = false;
    resourcesFailed_ = false;
    Engine::Current().SetDrawsTheWorld(window_ != nullptr);
    if (window_) {
        windowClosing_ = ScopedConnection<>(window_->closing, [this] {
            ReleaseResources();
            window_ = nullptr;
            Engine::Current().SetDrawsTheWorld(false);
            // The signal is being raised by a dying window: forget it without touching it again.
            windowClosing_ = ScopedConnection<>();
        });
    }
}

void RenderSystem::SubmitOverlay(const DrawList2D& list) {
    // The list's position in the queue serves as its sequence number, so the third submission gets
    // 2. Only a pointer is kept.
    submitted_.push_back({list.sortingOrder, static_cast<int>(submitted_.size()), &list});
}

bool RenderSystem::EnsureResources() {
    if (scene_) return true;
    // One failure is remembered until SetWindow attaches a different window; otherwise every frame
    // would rebuild the shaders and log the error again.
    if (resourcesFailed_) return false;
    textures_ = std::make_unique<TextureCache>(window_->gl());
    scene_ = std::make_unique<SceneRenderer>(window_->gl(), *textures_);
    overlay_ = std::make_unique<OverlayRenderer>(window_->gl(), *textures_);
    if (!scene_->ok() || !overlay_->ok()) {
        Log::Error("renderer: cannot draw into this window; frames stay blank");
        ReleaseResources();
        resourcesFailed_ = true;
        return false;
    }
    return true;
}

void RenderSystem::ReleaseResources() {
    // The texture cache goes last because both renderers were constructed with a reference to it.
    overlay_.reset();
    scene_.reset();
    textures_.reset();
}

void RenderSystem::Render() {
    stats_ = {};
    if (window_ && EnsureResources()) DrawFrame();
    // Cleared even when nothing was drawn, since the pointers are only promised to be good for
    // this frame.
    submitted_.clear();
}

SceneLighting RenderSystem::Lighting() {
    SceneLighting lighting;
    // Without a light, or when the one found is disabled, SceneLighting keeps its default values.
    if (const Light* light = Engine::Current().FindFirstObjectOfType<Light>(); light && light->enabled()) {
        lighting.direction = light->transform().forward();
        lighting.color = light->color * light->intensity;
        lighting.ambient = light->ambient;
    }
    return lighting;
}

std::uint32_t RenderSystem::DrawTextureCameras(const SceneLighting& lighting) {
    const GlApi& gl = window_->gl();
    std::uint32_t ownedLayers = 0;
    for (const Camera* camera : EnabledSet<Camera>::Of()) {
        if (!camera->targetTexture) continue;
        // Recorded before the bind is tried, so a camera whose target cannot be bound still keeps
        // its layers off the main view.
        ownedLayers |= camera->cullingMask;
        if (!textures_->BindRenderTarget(camera->targetTexture->textureId())) continue;
        const Color background = camera->backgroundColor;
        gl.glDepthMask(GL_TRUE);
        gl.glClearColor(background.r, background.g, background.b, background.a);
        gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        queue_.Build(camera->transform().rotation(), camera->cullingMask);
        scene_->Draw(queue_, camera->viewProjectionMatrix(), lighting, stats_);
        ++stats_.offscreenPasses;
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ownedLayers;
}

void RenderSystem::DrawFrame() {
    // Presenting is put off to the start of the next frame, which leaves the finished image in the
    // back buffer; framePending_ skips this on a window's first frame.
    if (framePending_) window_->Present();
    framePending_ = true;
    const GlApi& gl = window_->gl();
    const SceneLighting lighting = Lighting();
    // Texture cameras first: the screen's overlays may show what they drew this very frame.
    const std::uint32_t textureOnlyLayers = DrawTextureCameras(lighting);

    gl.glViewport(0, 0, window_->drawableWidth(), window_->drawableHeight());
    gl.glDepthMask(GL_TRUE);

    Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor : Color::black();
    gl.glClearColor(background.r, background.g, background.b, 1.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera) {
        // Layers claimed by texture cameras are taken out: a mask of 0b0111 with 0b0100 claimed
        // leaves 0b0011.
        queue_.Build(camera->transform().rotation(), camera->cullingMask & ~textureOnlyLayers);
        scene_->Draw(queue_, camera->viewProjectionMatrix(), lighting, stats_);
    }

    // std::sort does not keep equal elements in order, so the sequence breaks ties: sorting orders
    // 5, 0, 5 draw as second, first, third.
    std::sort(submitted_.begin(), submitted_.end(), [](const Submitted& a, const Submitted& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    });
    sortedOverlays_.clear();
    for (const Submitted& s : submitted_) sortedOverlays_.push_back(s.list);
    overlay_->Draw(sortedOverlays_, stats_);
    stats_.drawCalls = stats_.sceneDrawCalls + stats_.overlayDrawCalls;
}

}  // namespace gy
