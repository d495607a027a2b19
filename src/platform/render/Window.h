#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/render/GlApi.h"

namespace gy {

// The game's SDL window with its GL context: GL ES 3.0 where the driver offers it, GL 3.3 core otherwise.
// It keeps Screen at the drawable size (pixels, high-DPI aware) and hands every SDL event to `events`.
// One window at a time; the RenderSystem draws into it once attached (RenderSystem::SetWindow).
class Window {
public:
    struct Options {
        int width = 450;  // window size in screen units; the drawable may be larger on high-DPI displays
        int height = 975;
        std::string title = "Gearyard";
        // SDL's offscreen video driver: GL through EGL with no display server (tests, screenshots).
        bool offscreen = false;
        bool vsync = true;
        // Top-left corner on the desktop; a place that no display shows any more opens centred instead.
        int x = SDL_WINDOWPOS_CENTERED;
        int y = SDL_WINDOWPOS_CENTERED;
    };

    // The open window, or nullptr with the reason in *error (no display, no GL 3 context, missing entry points).
    static std::unique_ptr<Window> Open(const Options& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Raises `events` for every pending SDL event; false once the user has asked to quit.
    bool PollEvents();
    bool quitRequested() const { return quitRequested_; }
    // Minimised, hidden or not in front (another window has the focus), as the last events said: the
    // player is not looking, so the game should rest.
    bool away() const { return hidden_ || unfocused_; }
    // Sleeps until an event comes (and handles it as PollEvents would) or `timeoutMs` has passed; false
    // once the user has asked to quit.
    bool WaitForEvent(int timeoutMs);
    // Shows the frame drawn since the last call.
    void Present();

    // Writes what the last frame drew (still in the back buffer until the next Present) as a PNG.
    bool SaveScreenshot(const std::string& path, std::string* error) const;

    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    const GlApi& gl() const { return gl_; }
    SDL_Window* handle() const { return window_; }
    // Where the window stands and how large it is now, in screen units; x and y stay as asked where the
    // platform keeps windows' places to itself.
    Options placement() const;

    // Every SDL event, in arrival order, for the input module to translate.
    Signal<const SDL_Event&> events;
    // Raised just before the GL context goes away, so GPU resources can be released while it is current.
    Signal<> closing;

private:
    Window() = default;
    // Tries GL ES 3.0, then desktop GL 3.3 core.
    bool CreateContext(const Options& options, std::string* error);
    void RefreshDrawableSize();
    void Handle(const SDL_Event& event);
    void OnWindowEvent(Uint8 change);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlApi gl_;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool quitRequested_ = false;
    bool hidden_ = false;
    bool unfocused_ = false;
    bool videoInitialised_ = false;
};

}  // namespace gy
