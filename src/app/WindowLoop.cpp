/*
 * Ties the engine's frames to real time and to one window, which is the render target from the
 * constructor to the destructor. Both are held by reference, so they must outlive the loop.
 */
#include "app/WindowLoop.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"

namespace gy {

WindowLoop::WindowLoop(Engine& engine, Window& window)
    : engine_(engine),
      window_(window),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      lastFrame_(SDL_GetPerformanceCounter()) {
    engine_.System<RenderSystem>().SetWindow(&window_);
}

WindowLoop::~WindowLoop() { engine_.System<RenderSystem>().SetWindow(nullptr); }

double WindowLoop::SecondsSince(Uint64 from) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - from) / frequency_;
}

bool WindowLoop::Step() {
    if (!window_.PollEvents()) return false;
    if (window_.away()) {
        const bool open = window_.WaitForEvent(kRestWaitMs);
        lastFrame_ = SDL_GetPerformanceCounter();
        return open;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    // The renderer shows each frame when it starts the next, so the loop presents nothing itself.
    engine_.Frame(static_cast<float>(static_cast<double>(start - lastFrame_) / frequency_));
    // Taken from the frame's start, so its work and the sleep below count towards the next frame's
    // time.
    lastFrame_ = start;
    if (engine_.targetFrameRate > 0) {
        const double spare = 1.0 / engine_.targetFrameRate - SecondsSince(start);
        // At a target of 60, a frame that took 10 ms leaves about 6.67 ms; the cast drops the
        // fraction and sleeps 6.
        if (spare > 0.001) SDL_Delay(static_cast<Uint32>(spare * 1000.0));
    }
    return true;
}

}  // namespace gy
