/*
 * Owns an SDL window with its GL context and keeps the size and visibility state that follow from
 * its events. Open builds it in stages: video subsystem, window and context, GL functions, swap
 * interval, drawable size. A failed stage returns null, and the destructor undoes the ones that
 * had succeeded. Afterwards PollEvents or WaitForEvent feed Handle, which updates the window's own
 * state before passing the event to listeners.
 */
#include "platform/render/Window.h"

#include "platform/core/Log.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Screen.h"

namespace gy {

namespace {

void Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// A remembered corner may lie on a display that has since been unplugged; a window there could not be found.
bool OnSomeDisplay(int x, int y, int width, int height) {
    const SDL_Rect window{x, y, width, height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(i, &display) == 0 && SDL_HasIntersection(&window, &display)) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
    std::unique_ptr<Window> window(new Window());
    // Override even SDL_VIDEODRIVER from the environment; and forget an earlier offscreen window's choice.
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(error, std::string("no display available (SDL video: ") + SDL_GetError() +
                        "); run with --headless, under xvfb-run, or with SDL_VIDEODRIVER=offscreen");
        return nullptr;
    }
    // Set only after success, so the destructor quits the subsystem only if this window started
    // it.
    window->videoInitialised_ = true;
    if (!window->CreateContext(options, error)) return nullptr;
    if (!window->gl_.Load(error)) return nullptr;
    // Vsync is a wish: some drivers (a bare X server) have no swap control, and that is fine.
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) Log::Debug("window: no vsync ({})", SDL_GetError());
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    window->RefreshDrawableSize();
    Log::Debug("window: {} on {}, drawable {} x {}",
               reinterpret_cast<const char*>(window->gl_.glGetString(GL_VERSION)), SDL_GetCurrentVideoDriver(),
               window->drawableWidth_, window->drawableHeight_);
    return window;
}

// Tries OpenGL ES 3.0 first, then desktop 3.3 core, and records in gl_.es which one came up. If
// both fail, the message joins both SDL errors.
bool Window::CreateContext(const Options& options, std::string* error) {
    struct Profile {
        int mask, major, minor;
        bool es;
    };
    static constexpr Profile kProfiles[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
                                            {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}};
    std::string reasons;
    for (const Profile& profile : kProfiles) {
        // SDL reads these attributes when it creates the window and the context, so they are set
        // first and the window is made anew for each profile.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile.mask);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, profile.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile.minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        if (window_) SDL_DestroyWindow(window_);
        // The special centred and undefined values are not real coordinates, so they skip the
        // display check. A real corner whose window would touch no display is replaced by a
        // centred position.
        const bool placed = SDL_WINDOWPOS_ISCENTERED(options.x) || SDL_WINDOWPOS_ISUNDEFINED(options.x) ||
                            OnSomeDisplay(options.x, options.y, options.width, options.height);
        window_ = SDL_CreateWindow(options.title.c_str(), placed ? options.x : SDL_WINDOWPOS_CENTERED,
                                   placed ? options.y : SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Fail(error, std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            gl_.es = profile.es;
            return true;
        }
        reasons += std::string(reasons.empty() ? "" : "; ") + SDL_GetError();
    }
    Fail(error, "no OpenGL ES 3.0 or OpenGL 3.3 core context: " + reasons);
    return false;
}

Window::~Window() {
    // Raised first, while the context still exists, so listeners can still delete their GL
    // objects. The context then goes before its window, and the video subsystem last.
    closing.Raise();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Drains the whole queue without waiting; false means a quit has been requested.
bool Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return !quitRequested_;
}

// Sleeps until an event arrives or the timeout passes, then handles at most that one event; the
// others stay queued for the next call.
bool Window::WaitForEvent(int timeoutMs) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs)) Handle(event);
    return !quitRequested_;
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event);
    // Comes last, so that listeners to a resize already see the new size in Screen.
    events.Raise(event);
}

void Window::OnWindowEvent(Uint8 change) {
    switch (change) {
        // SDL sends this for resizes made by the user and by the program alike, unlike
        // SDL_WINDOWEVENT_RESIZED, which covers only outside changes.
        case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshDrawableSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        default: break;
    }
}

// Reports position and size in the units that SDL_CreateWindow takes, not in drawable pixels, so
// the result can be passed to Open again. The other options keep their defaults.
Window::Options Window::placement() const {
    Options now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

// On a high-DPI display the drawable is larger than the window: at scale 2, a 450-wide window has
// 900 pixels across. Screen raises a zero size to 1, while the members here keep the raw value.
void Window::RefreshDrawableSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    Screen::SetSize(drawableWidth_, drawableHeight_);
}

bool Window::SaveScreenshot(const std::string& path, std::string* error) const {
    // An empty drawable is caught in WritePng, which then reports that there is nothing to write.
    return Screenshot::Capture(gl_, drawableWidth_, drawableHeight_).WritePng(path, error);
}

}  // namespace gy
