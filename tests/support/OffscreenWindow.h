#pragma once

#include <memory>
#include <string>

#include "platform/render/Window.h"

namespace gy::test {

// A window of SDL's offscreen driver for tests that draw or run the window loop; empty, with the reason in
// `error`, where no GL can be had (such tests skip rather than fail).
inline std::unique_ptr<Window> OpenOffscreenWindow(std::string& error) {
    Window::Options options;
    options.offscreen = true;
    options.vsync = false;
    return Window::Open(options, &error);
}

}  // namespace gy::test
