#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/WindowLoop.h"
#include "platform/core/Time.h"
#include "platform/render/Window.h"
#include "support/EngineTest.h"
#include "support/OffscreenWindow.h"

namespace gy::test {
namespace {

// The real loop on a window of SDL's offscreen driver, told by the window layer that it was minimised.
class WindowLoopTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        window_ = test::OpenOffscreenWindow(error);
        if (!window_) GTEST_SKIP() << "no offscreen GL: " << error;
    }

    void Tell(SDL_WindowEventID change) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window_->handle());
        event.window.event = static_cast<Uint8>(change);
        SDL_PushEvent(&event);
    }

    std::unique_ptr<Window> window_;
};

// Each way the player stops looking at the game, and the event that brings it back.
struct Absence {
    const char* what;
    SDL_WindowEventID away;
    SDL_WindowEventID back;
};

void PrintTo(const Absence& absence, std::ostream* out) { *out << absence.what; }

class WindowLoopAbsenceTest : public WindowLoopTest, public ::testing::WithParamInterface<Absence> {};

TEST_P(WindowLoopAbsenceTest, AWindowAwayDrawsNothingAndGameTimeDoesNotJumpOnReturn) {
    WindowLoop loop(engine(), *window_);
    ASSERT_TRUE(loop.Step());
    ASSERT_TRUE(loop.Step());
    const long frames = Time::frameCount();
    const float time = Time::time();
    ASSERT_GT(frames, 0);

    Tell(GetParam().away);
    const Uint32 restStart = SDL_GetTicks();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.Step());
    EXPECT_TRUE(window_->away());
    EXPECT_EQ(Time::frameCount(), frames);
    EXPECT_EQ(Time::time(), time);
    // Resting sleeps instead of spinning: three passes with nothing to do take about three waits.
    EXPECT_GE(SDL_GetTicks() - restStart, static_cast<Uint32>(2 * WindowLoop::kRestWaitMs));

    Tell(GetParam().back);
    // The event may wake the rest first; the frame comes on the next pass.
    for (int i = 0; i < 3 && Time::frameCount() == frames; ++i) ASSERT_TRUE(loop.Step());
    EXPECT_FALSE(window_->away());
    EXPECT_EQ(Time::frameCount(), frames + 1);
    // The first frame back is an ordinary one, not the time spent away.
    EXPECT_LT(Time::time() - time, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Absences, WindowLoopAbsenceTest,
                         ::testing::Values(Absence{"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                           Absence{"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                                           Absence{"unfocused", SDL_WINDOWEVENT_FOCUS_LOST,
                                                   SDL_WINDOWEVENT_FOCUS_GAINED}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace gy::test
