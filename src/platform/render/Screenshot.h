#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/GlApi.h"

namespace gy {

class Engine;
class Window;

// An RGBA8 image read back from the framebuffer, top row first (as image files store it).
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The current back buffer of the context behind `gl`.
    static Screenshot Capture(const GlApi& gl, int width, int height);
    bool WritePng(const std::string& path, std::string* error) const;
};

// Runs `frames` engine frames into the window (attaching it to the RenderSystem), then writes the last one
// as a PNG: what `--screenshot PATH --frames N` does.
bool RenderToPng(Engine& engine, Window& window, const std::string& path, int frames, std::string* error);

}  // namespace gy
