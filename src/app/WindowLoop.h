#pragma once

#include <SDL.h>

namespace gy {

class Engine;
class Window;

// The window's main loop on the real clock, one pass at a time. Vsync paces it; where the display offers
// none, the game's target frame rate does, so it does not spin the processor. While the window is minimised,
// hidden or out of focus it draws nothing and game time stands still: it sleeps until an event comes, and the time away
// is not counted, so the game does not jump ahead when the window comes back.
class WindowLoop {
public:
    // The longest sleep while resting, so a quit asked for by a signal is seen soon.
    static constexpr int kRestWaitMs = 100;

    // Draws the engine's frames into `window` from now on, until the loop goes away.
    WindowLoop(Engine& engine, Window& window);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Handles pending events, then runs one frame, or rests while the window is away. False once the player
    // has closed the window.
    bool Step();

private:
    double SecondsSince(Uint64 from) const;

    Engine& engine_;
    Window& window_;
    double frequency_;
    Uint64 lastFrame_;
};

}  // namespace gy
