#pragma once

#include <stb_image.h>

#include <memory>
#include <string>

#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/OffscreenWindow.h"

namespace gy::test {

// An engine drawing into a window on SDL's offscreen driver (GL through EGL, no display server needed).
class OffscreenRenderTest : public EngineTest {
protected:
    struct Pixels {
        int width = 0, height = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
        // RGB of the pixel at x, y counted from the bottom-left, as screen points are.
        Color At(float x, float y) const {
            const int px = static_cast<int>(x), py = height - 1 - static_cast<int>(y);
            const unsigned char* p = data.get() + (static_cast<std::size_t>(py) * width + px) * 4;
            return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
        }
    };

    void SetUp() override {
        std::string error;
        window_ = test::OpenOffscreenWindow(error);
        if (!window_) GTEST_SKIP() << "no offscreen GL: " << error;
        engine().System<RenderSystem>().SetWindow(window_.get());
    }

    RenderSystem& renderer() { return engine().System<RenderSystem>(); }
    Window& window() { return *window_; }

    // Writes the last frame as a PNG and reads it back through stb_image.
    Pixels Capture() {
        const std::string path = (temp_ / "frame.png").string();
        std::string error;
        EXPECT_TRUE(window_->SaveScreenshot(path, &error)) << error;
        Pixels pixels;
        int channels = 0;
        pixels.data.reset(stbi_load(path.c_str(), &pixels.width, &pixels.height, &channels, 4));
        EXPECT_NE(pixels.data, nullptr);
        return pixels;
    }

private:
    TempDir temp_;
    std::unique_ptr<Window> window_;
};

inline ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 0.08f) {
    const float d = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g),
                              std::fabs(actual.b - expected.b)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ")";
}

}  // namespace gy::test
