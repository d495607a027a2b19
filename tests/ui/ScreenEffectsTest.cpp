/*
 * Runs three screen effects against simulated time: the splash caption, the rings shown at a tap,
 * and the camera fade. The caption and fade tests share the plain HUD fixture, while the ring
 * tests have their own, which also controls the static LevelManager::IsLevelPlaying flag. Results
 * are read between calls to Advance or Frames, so the expected values depend on how much time has
 * passed by then.
 */
#include <string>
#include <vector>

#include "HudTest.h"
#include "frame/LevelManager.h"
#include "platform/scene/Templates.h"
#include "ui/OVRScreenFade.h"
#include "ui/SplashLoadingScreen.h"
#include "ui/TapFeedback.h"
#include "ui/TapFeedbackController.h"

namespace gy {
namespace {

using ScreenEffectsTest = test::HudTest;

TEST_F(ScreenEffectsTest, SplashCaptionCyclesEveryHalfSecond) {
    // Both texts are assigned inside the batch, so they are in place when it ends. The product
    // name is checked straight after EndBuildBatch, with no frame in between.
    engine().BeginBuildBatch();
    auto* splash = Rect("Splash", root())->gameObject().AddComponent<SplashLoadingScreen>();
    splash->loadingText = TextUnder(&splash->transform(), "Loading");
    splash->productNameText = TextUnder(&splash->transform(), "Name");
    engine().EndBuildBatch();
    EXPECT_EQ(splash->productNameText->text, "GEARYARD");
    std::vector<std::string> shown{splash->loadingText->text};
    Advance(0.25f);  // sample between the steps
    // The samples fall at 0.75, 1.25, 1.75, 2.25 and 2.75 s, a quarter second from the caption
    // changes, so a small rounding of frame time cannot move one across a step. With the starting
    // caption that makes six values: the full cycle of four and the first two again.
    for (int step = 0; step < 5; ++step) {
        Advance(0.5f);
        shown.push_back(splash->loadingText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"LOADING.", "LOADING..", "LOADING...", "LOADING", "LOADING.",
                                               "LOADING.."}));
}

GameObject* BuildRing(Transform* parent) {
    GameObject* ring = GameObject::CreateWith<RectTransform>("TapRing", parent);
    ring->AddComponent<Image>()->shape = Image::Shape::Ring;
    ring->AddComponent<TapFeedback>();
    return ring;
}

class TapFeedbackTest : public test::HudTest {
protected:
    // The template is registered before the controller is added, because the controller's list of
    // rings is expected to be full before the first tap.
    TapFeedbackTest() {
        LevelManager::IsLevelPlaying = false;
        engine().templates().Register("TapRing", BuildRing);
        controller = Rect("TapFeedback", root())->gameObject().AddComponent<TapFeedbackController>();
    }
    // The flag is static and outlives the fixture; without this reset, the test that sets it to
    // true would affect later ones.
    ~TapFeedbackTest() override { LevelManager::IsLevelPlaying = false; }
    int RingsShown() const {
        int shown = 0;
        for (TapFeedback* ring : controller->particleList) shown += ring->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    TapFeedbackController* controller;
};

TEST_F(TapFeedbackTest, TenRingsTakeTurnsSoTheEleventhTapReplaysTheFirst) {
    ASSERT_EQ(controller->particleList.size(), 10u);
    const Vec2 first{100, 200};
    Tap(first);
    TapFeedback* ring = controller->particleList[0];
    EXPECT_LT(Vec3::Distance(ring->transform().position(), {first.x, first.y, 0}), 0.01f);
    Frames(10);
    EXPECT_GT(ring->material().GetFloat(UIMaterial::PropertyToID("_R")), 0.1f) << "spreading";
    // Taps two to ten, each 20 further right than the last, use up the other nine rings while the
    // first is still showing.
    for (int i = 1; i < 10; ++i) Tap({100.0f + 20.0f * static_cast<float>(i), 300});
    EXPECT_EQ(RingsShown(), 10);
    Tap({400, 800});
    EXPECT_LT(Vec3::Distance(ring->transform().position(), {400, 800, 0}), 0.01f)
        << "the eleventh tap takes the first ring again";
    EXPECT_EQ(RingsShown(), 10);
    // Longer than the animation of the ring restarted last, so that one has to be hidden as well.
    Advance(1.1f);
    EXPECT_EQ(RingsShown(), 0) << "each ring hides after its animation time";
}

TEST_F(TapFeedbackTest, NoRingWhileALevelIsPlaying) {
    LevelManager::IsLevelPlaying = true;
    Tap({200, 200});
    Tap({220, 240});
    EXPECT_EQ(RingsShown(), 0);
}

TEST_F(ScreenEffectsTest, FadeCoversTheScreenWhileItsActionRuns) {
    auto* fade = GameObject::Create("Main Camera")->AddComponent<OVRScreenFade>();
    EXPECT_EQ(fade->fadeShader, OVRScreenFade::kDefaultShader);
    // Recording the opacity at each call shows both how often the action ran and how dark the
    // screen was then.
    std::vector<float> actionAt;
    fade->StartCoroutine(fade->FadeInFadeOut([&] { actionAt.push_back(fade->opacity()); }));
    Advance(1.0f);
    EXPECT_NEAR(fade->opacity(), 0.5f, 0.02f) << "halfway dark after 1 s";
    EXPECT_TRUE(actionAt.empty());
    // Counts the second already advanced as 60 frames, so the total should be 4 s * 60 = 240. The
    // limit of 300 ends the loop if the fade never finishes.
    int frames = 60;
    while (fade->isFading && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 240, 3) << "2 s out, 2 s back in, and no frame in between shows the scene uncovered";
    ASSERT_EQ(actionAt.size(), 1u);
    EXPECT_EQ(actionAt[0], 1.0f) << "the action runs while the screen is fully dark";
    EXPECT_NEAR(fade->opacity(), 0.0f, 1e-4f);
}

TEST_F(ScreenEffectsTest, FadeOutStartsClearWhateverTheColourSays) {
    auto* fade = GameObject::Create("Main Camera")->AddComponent<OVRScreenFade>();
    fade->fadeTime = 1.0f;
    fade->StartCoroutine(fade->FadeOut());
    EXPECT_EQ(fade->opacity(), 0.0f) << "the fade colour is opaque, but the first frame must not be";
    Advance(0.5f);
    EXPECT_NEAR(fade->opacity(), 0.5f, 0.02f);
    // Brings the total to 1.05 s, just past the fadeTime of 1 s.
    Advance(0.55f);
    EXPECT_FALSE(fade->isFading);
}

}  // namespace
}  // namespace gy
