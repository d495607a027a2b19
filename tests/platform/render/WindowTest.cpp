/*
 * Exercises the window through SDL: its size and the Screen values that follow it, the passing on
 * of events, capture to a PNG file and failure to open. Resizes and pushed events are picked up by
 * PollEvents, so the tests make the change first and poll next. The last two tests open a window
 * themselves under a chosen video driver instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include "OffscreenRenderTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/GameObject.h"
#include "support/ScopedEnv.h"

namespace gy::test {
namespace {

using WindowTest = OffscreenRenderTest;

TEST_F(WindowTest, OpensAtPhoneSizeAndKeepsTheScreenCurrent) {
    EXPECT_EQ(window().drawableWidth(), 450);
    EXPECT_EQ(window().drawableHeight(), 975);
    SDL_SetWindowSize(window().handle(), 300, 600);
    window().PollEvents();
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::width(), window().drawableWidth());
    EXPECT_EQ(Screen::height(), window().drawableHeight());
    // The opening size is put back, since the PNG test below expects 450 by 975.
    SDL_SetWindowSize(window().handle(), 450, 975);
    window().PollEvents();
}

TEST_F(WindowTest, HandsEveryEventToSubscribersAndReportsQuit) {
    std::vector<Uint32> seen;
    // The handler writes into seen, so seen is declared first and outlives the connection.
    ScopedConnection<const SDL_Event&> listen(window().events, [&](const SDL_Event& e) { seen.push_back(e.type); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
    EXPECT_TRUE(window().PollEvents());
    // SDL may deliver events of its own in the same poll, so the key is searched for rather than
    // expected alone.
    EXPECT_NE(std::find(seen.begin(), seen.end(), SDL_KEYDOWN), seen.end());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window().PollEvents());
    EXPECT_TRUE(window().quitRequested());
}

TEST_F(WindowTest, RenderToPngWritesTheFramesLastImage) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = Color(0, 1, 0);
    TempDir dir;
    const std::string path = (dir / "shot.png").string();
    std::string error;
    ASSERT_TRUE(RenderToPng(engine(), window(), path, 3, &error)) << error;
    int w = 0, h = 0, n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(path.c_str(), &w, &h, &n, 4), stbi_image_free);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 975);
    // Four channels were asked for, so byte 1 is the green of the first pixel.
    EXPECT_EQ(data.get()[1], 255);
    // The test never creates the missing folder, so the file cannot be opened.
    EXPECT_FALSE(RenderToPng(engine(), window(), (dir / "missing" / "x.png").string(), 1, &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    // A full disk is only noticed when the file is closed.
    EXPECT_FALSE(RenderToPng(engine(), window(), "/dev/full", 1, &error));
    EXPECT_NE(error.find("cannot write /dev/full"), std::string::npos) << error;
}

TEST(WindowWithoutDisplay, FailsWithAMessageInsteadOfCrashing) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // Naming one driver stops SDL from falling back to another that could start without a display.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    std::string error;
    EXPECT_EQ(Window::Open({}, &error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

// Runs against a real X server, e.g. under `xvfb-run -a ctest -R RealDisplay`.
TEST(WindowOnRealDisplay, OpensAndDrawsUnderX) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set";
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    Engine engine(Engine::Options{1});
    std::string error;
    auto window = Window::Open({}, &error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color(1, 0, 0);
    engine.System<RenderSystem>().SetWindow(window.get());
    engine.Frame();
    const Screenshot shot = Screenshot::Capture(window->gl(), window->drawableWidth(), window->drawableHeight());
    // An assertion that ends the test, since the lines after it index the pixels.
    ASSERT_FALSE(shot.rgba.empty());
    EXPECT_EQ(shot.rgba[0], 255);
    EXPECT_EQ(shot.rgba[1], 0);
}

}  // namespace
}  // namespace gy::test
