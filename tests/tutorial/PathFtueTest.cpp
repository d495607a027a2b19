/*
 * Runs the tutorial's pointing hand along small paths and checks its position and tilt over time.
 * Build lays out a canvas, a hint, its spots and the hand; the tests then advance the engine and
 * read the hand's x position and its tilt about x. At 100 units a second the expected position
 * follows directly from the time passed.
 */
#include "tutorial/PathFtue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class PathFtueTest : public test::EngineTest {
protected:
    // The time scale is global, so it is put back here for the tests that follow, even when an
    // assertion ends a test early.
    ~PathFtueTest() override { Time::SetTimeScale(1.0f); }

    RectTransform* Rect(const char* name, Transform* parent, Vec2 at = {}) {
        auto* rect = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>(name, parent)->transform());
        rect->SetAnchoredPosition(at);
        return rect;
    }
    // A hint on a canvas whose points are UI spots at `spots`, 100 units a second.
    PathFtue* Build(std::initializer_list<std::pair<Vec2, bool>> spots, bool looped = false) {
        RectTransform* canvas = Rect("Canvas", nullptr);
        canvas->gameObject().AddComponent<Canvas>();
        RectTransform* root = Rect("Hint", canvas);
        // The hint stays inactive while it is put together, so its points, hand and loop flag are
        // set before activation starts it.
        root->gameObject().SetActive(false);
        auto* hint = root->gameObject().AddComponent<PathFtue>();
        for (const auto& [at, press] : spots) hint->points.push_back({press, &Rect("Spot", root, at)->gameObject(), 100.0f, {}});
        hint->handT = Rect("Hand", root);
        hint->isLooped = looped;
        root->gameObject().SetActive(true);
        return hint;
    }
    static float X(const PathFtue* hint) { return hint->handT->anchoredPosition().x; }
};

// Whatever the game's time scale, a second of real time moves the hand 100 units; paused used to give NaN.
TEST_F(PathFtueTest, TheHandGlidesAtItsRealTimeSpeedWhileTheGameIsPausedOrSlowed) {
    for (const float scale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(scale);
        PathFtue* hint = Build({{{0, 0}, false}, {{500, 0}, false}});
        Time::SetTimeScale(scale);
        // After 1 s the hand should be near 100 and after 3 s near 300, still short of the last
        // spot at 500. The tolerance of 5 units is three frames of travel.
        Advance(1.0f);
        EXPECT_FALSE(std::isnan(X(hint)));
        EXPECT_NEAR(X(hint), 100.0f, 5.0f);
        Advance(2.0f);
        EXPECT_NEAR(X(hint), 300.0f, 5.0f);
        Time::SetTimeScale(1.0f);
        // The hint's parent is the canvas, so the whole tree goes before the next time scale is
        // tried.
        Destroy(&hint->transform().parent()->gameObject());
        Frames(1);
    }
}

TEST_F(PathFtueTest, AOnePointPathStaysPressedAndYieldsEveryFrame) {
    PathFtue* hint = Build({{{50, 20}, true}});
    const long before = Time::frameCount();
    Advance(2.0f);
    // 2 s at 60 frames a second is 120 frames.
    EXPECT_EQ(Time::frameCount(), before + 120) << "the routine never spins within a frame";
    EXPECT_NEAR(X(hint), 50.0f, 1e-3f);
    EXPECT_NEAR(hint->handT->localEulerAngles().x, 30.0f, 0.5f);
}

TEST_F(PathFtueTest, TwoPressesInARowTiltOnceAndTheHandGoesBackWhenHidden) {
    PathFtue* hint = Build({{{0, 0}, true}, {{100, 0}, true}}, true);
    Advance(0.7f);
    EXPECT_NEAR(hint->handT->localEulerAngles().x, 30.0f, 0.5f);
    // The spots are 100 units apart, a glide of 1 s, so 1.3 s after the start the hand is still
    // between them.
    Advance(0.6f);  // on its way to the second press
    EXPECT_NEAR(hint->handT->localEulerAngles().x, 30.0f, 0.5f) << "no lift between two presses";
    hint->gameObject().SetActive(false);
    // Checked without running a frame: hiding the hint must itself put the hand back and level it.
    EXPECT_NEAR(X(hint), 0.0f, 1e-3f);
    EXPECT_NEAR(hint->handT->localEulerAngles().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace gy
