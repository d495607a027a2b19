#pragma once

#include "platform/render/Window.h"

namespace gy {

// The desktop window opens where and as large as the player left it: its place is kept in the save's
// settings when the window closes. Sizes from a damaged save are held to what a screen can show.
class WindowPlacement {
public:
    static constexpr int kLeastWidth = 240;
    static constexpr int kLeastHeight = 320;
    static constexpr int kMostSide = 8192;

    // The remembered place and size over `options`' defaults; needs the save's settings installed.
    static void Recall(Window::Options& options);
    static void Remember(const Window& window);
};

}  // namespace gy
