/*
 * Checks that window placement survives between runs through PlayerPrefs. One test writes the four
 * keys by hand and reads them back with Recall, covering missing, complete and out-of-range
 * values. The other lets Remember save a real offscreen window and expects Recall to restore its
 * size.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/WindowPlacement.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace gy::test {
namespace {

class WindowPlacementTest : public EngineTest {};

TEST_F(WindowPlacementTest, RecallsWhatWasSavedWithinWhatAScreenShows) {
    struct Case {
        const char* what;
        std::optional<int> x, y, width, height;
        int wantX, wantY, wantWidth, wantHeight;
    };
    const int centred = SDL_WINDOWPOS_CENTERED;
    const Window::Options defaults;
    // Width and height are clamped separately, so 10 rises to kLeastWidth while 100000 drops to
    // kMostSide. A corner counts only when both coordinates are saved: x = 40 without y leaves
    // both centred.
    const Case cases[] = {
        {"nothing saved", {}, {}, {}, {}, centred, centred, defaults.width, defaults.height},
        {"a whole place", 40, 60, 500, 900, 40, 60, 500, 900},
        {"a damaged size", {}, {}, 10, 100000, centred, centred, WindowPlacement::kLeastWidth,
         WindowPlacement::kMostSide},
        {"half a corner", 40, {}, {}, {}, centred, centred, defaults.width, defaults.height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's keys, so that an empty optional really means a key that is
        // absent.
        PlayerPrefs::DeleteAll();
        if (c.x) PlayerPrefs::SetInt("WindowX", *c.x);
        if (c.y) PlayerPrefs::SetInt("WindowY", *c.y);
        if (c.width) PlayerPrefs::SetInt("WindowWidth", *c.width);
        if (c.height) PlayerPrefs::SetInt("WindowHeight", *c.height);
        Window::Options options;
        WindowPlacement::Recall(options);
        EXPECT_EQ(options.x, c.wantX);
        EXPECT_EQ(options.y, c.wantY);
        EXPECT_EQ(options.width, c.wantWidth);
        EXPECT_EQ(options.height, c.wantHeight);
    }
}

TEST_F(WindowPlacementTest, AClosedWindowOpensAgainAsLargeAsItWas) {
    Window::Options options;
    options.offscreen = true;
    options.vsync = false;
    options.width = 520;
    options.height = 780;
    std::string error;
    {
        // Remember needs the open window, which the block then destroys before Recall runs on
        // fresh options.
        auto window = Window::Open(options, &error);
        if (!window) GTEST_SKIP() << "no offscreen GL: " << error;
        WindowPlacement::Remember(*window);
    }
    Window::Options again;
    WindowPlacement::Recall(again);
    EXPECT_EQ(again.width, 520);
    EXPECT_EQ(again.height, 780);
}

}  // namespace
}  // namespace gy::test
