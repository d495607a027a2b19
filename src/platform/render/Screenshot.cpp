/*
 * Reads a rendered frame back from GL, encodes it as PNG in memory and writes it to disk.
 * RenderToPng drives the engine for some frames and then asks the window for a screenshot, which
 * leads back to Capture and WritePng. Failures come back as false, with a message if the caller
 * passed an error string.
 */
#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"

namespace gy {

Screenshot Screenshot::Capture(const GlApi& gl, int width, int height) {
    Screenshot shot{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // Packs rows without padding, so that they match the buffer size above and the stride below.
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
    // GL reads bottom row first.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(stride);
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while the middle
    // row 2 stays put.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = shot.rgba.data() + stride * static_cast<std::size_t>(y);
        std::uint8_t* bottom = shot.rgba.data() + stride * static_cast<std::size_t>(height - 1 - y);
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    return shot;
}

bool Screenshot::WritePng(const std::string& path, std::string* error) const {
    if (width <= 0 || height <= 0) {
        if (error) *error = "nothing to write: the framebuffer is empty";
        return false;
    }
    std::vector<std::uint8_t> png;
    // The encoder hands its output to this callback, which gets `png` through the context pointer.
    auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot encode the picture for " + path;
        return false;
    }
    // A full disk shows only when the buffered bytes are flushed, so the close is checked too.
    FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Saved at once because fclose may change errno. The message uses this value when opening or
    // writing failed, and the later errno when only the close did.
    const int writeError = errno;
    const bool closed = file && std::fclose(file) == 0;
    if (!written || !closed) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(written ? errno : writeError);
        return false;
    }
    return true;
}

bool RenderToPng(Engine& engine, Window& window, const std::string& path, int frames, std::string* error) {
    engine.System<RenderSystem>().SetWindow(&window);
    // Zero or negative `frames` still runs one, so there is a picture to save. The result of
    // PollEvents is ignored, so a quit request does not cut the run short.
    for (int i = 0; i < std::max(frames, 1); ++i) {
        window.PollEvents();
        engine.Frame();
    }
    return window.SaveScreenshot(path, error);
}

}  // namespace gy
