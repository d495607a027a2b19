/*
 * Checks three small HUD parts: a bar that animates its fill, a row of three stage pips, and a
 * button wrapper with a held-off state, a press bounce and an attention pulse. Each test builds
 * its part on the HUD fixture's canvas, calls it directly, advances time where there is an
 * animation, and reads the image, scale or flag it drives. Completion events and clicks are
 * counted, so one too many fails as well as one too few.
 */
#include "HudTest.h"
#include "platform/tween/Tweens.h"
#include "ui/BetterButton.h"
#include "ui/FillBar.h"
#include "ui/UILevelBar.h"

namespace gy {
namespace {

using HudPiecesTest = test::HudTest;

TEST_F(HudPiecesTest, FillBarAnimatesTowardsItsShareAndCompletesAtTheTop) {
    // Built as a scene is, so the bar wakes with its image already set.
    engine().BeginBuildBatch();
    // The image and the bar share one object, and the fill is read straight from the image.
    RectTransform* rt = Rect("Fillbar", root());
    Image* image = ImageOn(rt);
    image->fillMethod = Image::FillMethod::Horizontal;
    FillBar* bar = rt->gameObject().AddComponent<FillBar>();
    bar->fillImage = image;
    engine().EndBuildBatch();
    int completed = 0;
    bar->OnComplete.Add([&completed] { ++completed; });

    // With a maximum of 10, a change of 5 is half the bar.
    bar->SetupFillBar(10, false);
    bar->ChangeFillBar(5, 0.5f);
    Advance(0.25f);
    // Half of the 0.5 s has passed on the way from 0 to 0.5, so the fill is about 0.25.
    EXPECT_NEAR(image->fillAmount, 0.25f, 0.02f) << "the straight-line curve halfway";
    Advance(0.3f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);
    EXPECT_EQ(completed, 0);

    // ChangeFillBar adds to the value: 5 and 5 reach the maximum of 10. SetFillBar, used below,
    // takes the new value itself.
    bar->ChangeFillBar(5, 0.5f);
    Advance(0.6f);
    EXPECT_NEAR(image->fillAmount, 1.0f, 1e-4f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(image->color, Color::green()) << "a full bar takes the right-hand colour";

    // With a maximum of 0 there is no share to work out, so the fill must stay at the 1 that the
    // reversed setup gave it.
    bar->SetupFillBar(0, true);
    bar->SetFillBar(3, 0.1f);
    Advance(0.2f);
    EXPECT_EQ(image->fillAmount, 1.0f) << "a reversed bar starts full, and a zero maximum changes nothing";
}

TEST_F(HudPiecesTest, FillBarCompletesARunningAnimationBeforeTheNext) {
    RectTransform* rt = Rect("Fillbar", root());
    FillBar* bar = rt->gameObject().AddComponent<FillBar>();
    bar->fillImage = ImageOn(rt);
    bar->SetupFillBar(1, false);
    int completed = 0;
    bar->OnComplete.Add([&completed] { ++completed; });
    // 2 on a bar with a maximum of 1 is overfull and counts as completing it, but only when the
    // animation ends.
    bar->SetFillBar(2, 1.0f);
    Frames(1);
    // Cuts in after one frame of a 1 s animation. The old one is finished first, which raises the
    // event, and the bar then moves to 0.5.
    bar->SetFillBar(0.5f, 1.0f);
    EXPECT_EQ(completed, 1) << "the overfull animation was completed at once, and said so";
    Advance(1.1f);
    EXPECT_NEAR(bar->fillImage->fillAmount, 0.5f, 1e-4f);
}

TEST_F(HudPiecesTest, StageBarFillsPipsByStage) {
    UILevelBar* bar = Rect("Bar", root())->gameObject().AddComponent<UILevelBar>();
    Image* pips[] = {ImageOn(Rect("1", root())), ImageOn(Rect("2", root())), ImageOn(Rect("3", root()))};
    bar->level1Image = pips[0];
    bar->level2Image = pips[1];
    bar->level3Image = pips[2];
    struct Case {
        int level;
        float fills[3];
    };
    // Stages 0 to 3 fill that many pips. Values outside that range, such as 7 and -1, fill all
    // three.
    const Case cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 1, 1}}, {7, {1, 1, 1}}, {-1, {1, 1, 1}}};
    for (const Case& c : cases) {
        bar->SetLevel(c.level);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pips[i]->fillAmount, c.fills[i]) << "stage " << c.level << " pip " << i;
    }
}

class BetterButtonTest : public test::HudTest {
protected:
    BetterButtonTest() {
        button = ButtonUnder(root(), "Upgrade");
        better = button->gameObject().AddComponent<BetterButton>();
        overlay = ImageOn(Rect("Overlay", &button->transform()), Color::gray());
        // The list holds an empty entry on purpose, so every overlay change in these tests also
        // has to get past a null.
        better->interactableOverlayImage = {overlay, nullptr};
    }
    Button* button;
    BetterButton* better;
    Image* overlay;
};

TEST_F(BetterButtonTest, HeldNonInteractableStaysUnusableWithItsOverlay) {
    better->SetInteractable(true);
    EXPECT_TRUE(better->interactable());
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    // The hold shows the overlay at once but does not touch the button itself; the next
    // SetInteractable call does, and the hold wins over its `true`.
    better->SetImmediatlyNonInterectable(true);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(button->interactable) << "the button follows at the next write";
    better->SetInteractable(true);
    EXPECT_FALSE(better->interactable());
    EXPECT_TRUE(overlay->gameObject().activeSelf());

    // Lifting the hold is followed by a fresh SetInteractable(true), and it is after that call
    // that the button is checked to be usable again.
    better->SetImmediatlyNonInterectable(false);
    better->SetInteractable(true);
    EXPECT_TRUE(better->interactable());
    EXPECT_FALSE(overlay->gameObject().activeSelf());
}

TEST_F(BetterButtonTest, PressBouncesOnceAndTheAttentionPulseLoopsUntilStopped) {
    better->PressAnimation();
    Advance(0.25f);
    EXPECT_GT(better->transform().localScale().x, 1.05f);
    Advance(0.8f);
    EXPECT_FALSE(IsTweening(&better->transform())) << "out and back, half the duration each";
    EXPECT_NEAR(better->transform().localScale().x, 1.0f, 1e-4f);

    better->StartAnimation();
    // Still running after 3.5 s, so the pulse loops; the press bounce above was over within about
    // 1 s.
    Advance(3.5f);
    EXPECT_TRUE(IsTweening(&better->transform()));
    better->StopAnimation();
    EXPECT_FALSE(IsTweening(&better->transform()));
    // Stopping in mid-pulse must put the scale back to exactly one, not leave it where the pulse
    // was.
    EXPECT_EQ(better->transform().localScale(), Vec3::one());

    int clicks = 0;
    // The connection is kept because it is the handle RemoveListener needs. Two taps with one
    // click show that the second found no listener.
    const SignalConnection listener = better->AddListener([&clicks] { ++clicks; });
    Tap(ScreenCentre(button->transform()));
    better->RemoveListener(listener);
    Tap(ScreenCentre(button->transform()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gy
