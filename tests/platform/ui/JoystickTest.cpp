/*
 * Drives a Joystick with injected pointers and keys and checks the direction it reports, when its
 * background shows and when it lets a finger go. The fixture builds the area, background and
 * handle and runs a frame so that they have their places. Injected input takes effect in the next
 * frame, so tests inject, run a frame and then look. IsCovered is different: it answers for the
 * present state of the scene without a frame in between.
 */
#include <functional>

#include "UiTest.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"

namespace gy {
namespace {

// The lower half of the screen is the joystick's area; its background has a radius of 150 canvas units.
class JoystickTest : public test::UiTest {
protected:
    JoystickTest() {
        RectTransform* area = MakeRect("Area", &root(), {0, 0}, {0, 0});
        // Anchors from the bottom to half the height, with no size of their own, keep the area on
        // the lower half at any screen size.
        area->SetAnchors({0, 0}, {1, 0.5f});
        area->SetSizeDelta({0, 0});
        area->SetAnchoredPosition({0, 0});
        // Fully transparent, so the area shows nothing yet has an image for a press to hit.
        area->gameObject().AddComponent<Image>()->color = Color::clear();
        joystick = area->gameObject().AddComponent<Joystick>();
        joystick->background = MakeRect("Background", area, {0, 0}, {300, 300});
        joystick->background->gameObject().AddComponent<Image>()->shape = Image::Shape::Circle;
        joystick->handle = MakeRect("Handle", joystick->background, {0, 0}, {100, 100});
        Frames(1);
        // Read after the first frame, once the canvas has been laid out. Half the 300-unit
        // background, turned from canvas units into pixels.
        radiusPx = 150 * canvas->scaleFactor();
    }
    Joystick* joystick;
    // In screen pixels, the unit in which pointers are injected.
    float radiusPx = 0;
    // A screen point inside the lower half, away from the middle of the area that the cover check
    // looks at.
    const Vec2 press{200, 200};
};

TEST_F(JoystickTest, AppearsUnderTheFingerAndFollowsTheDragUpToItsRadius) {
    EXPECT_FALSE(joystick->background->gameObject().activeSelf());
    Input::InjectPointerDown(1, press);
    Frames(1);
    EXPECT_TRUE(joystick->background->gameObject().activeSelf());
    // The background is moved so that its centre lies under the press, which makes the first
    // reading zero wherever the finger lands.
    const Vec2 centre = ScreenCentre(*joystick->background);
    EXPECT_NEAR(centre.x, press.x, 1e-2f);
    EXPECT_NEAR(centre.y, press.y, 1e-2f);

    Input::InjectPointerMove(1, press + Vec2{radiusPx * 0.5f, 0});
    Frames(1);
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-3f);
    EXPECT_NEAR(joystick->Vertical(), 0.0f, 1e-3f);

    // Three radii up still reads 1, and the handle stops one radius from the centre instead of
    // following the finger.
    Input::InjectPointerMove(1, press + Vec2{0, radiusPx * 3});
    Frames(1);
    EXPECT_NEAR(joystick->Vertical(), 1.0f, 1e-3f) << "clamped to the radius";
    EXPECT_NEAR(ScreenCentre(*joystick->handle).y, press.y + radiusPx, 1e-2f);

    Input::InjectPointerUp(1, press + Vec2{0, radiusPx * 3});
    Frames(1);
    EXPECT_EQ(joystick->Direction(), Vec2::zero());
    EXPECT_FALSE(joystick->background->gameObject().activeSelf());
}

TEST_F(JoystickTest, AHeldFingerReadsAgainstTheBackgroundWhereverItHasMovedSince) {
    Input::InjectPointerDown(1, press);
    Input::InjectPointerMove(1, press + Vec2{radiusPx * 0.5f, 0});
    Frames(1);
    ASSERT_NEAR(joystick->Horizontal(), 0.5f, 1e-3f);
    // The area, and the background in it, slides half a radius right under the finger held still.
    static_cast<RectTransform&>(joystick->transform()).SetAnchoredPosition({75, 0});
    // The finger's position is the same as before. The area moved 75 canvas units, half of the
    // 150-unit radius, so the offset from the background's centre has shrunk from half a radius to
    // none.
    Input::InjectPointerMove(1, press + Vec2{radiusPx * 0.5f, 0});
    Frames(1);
    EXPECT_NEAR(joystick->Horizontal(), 0.0f, 1e-3f) << "the finger is over the background's middle now";
}

TEST_F(JoystickTest, SyntheticPointerUpReleasesAHeldFingerForGood) {
    Input::InjectPointerDown(1, press);
    Input::InjectPointerMove(1, press + Vec2{-radiusPx, 0});
    Frames(1);
    EXPECT_NEAR(joystick->Horizontal(), -1.0f, 1e-3f);
    // Called directly with empty event data while the injected pointer stays down. The joystick
    // has to forget the finger, or the next move would steer it again.
    joystick->OnPointerUp(PointerEventData{});
    EXPECT_EQ(joystick->Direction(), Vec2::zero());
    Input::InjectPointerMove(1, press + Vec2{radiusPx, 0});
    Frames(1);
    EXPECT_EQ(joystick->Direction(), Vec2::zero()) << "the finger still down no longer steers";
}

TEST_F(JoystickTest, PressOutsideTheAreaDoesNothing) {
    // Screen y grows upwards, so 50 pixels below the top edge is well outside the lower half.
    Input::InjectPointerDown(1, {200, static_cast<float>(Screen::height()) - 50});
    Frames(1);
    EXPECT_FALSE(joystick->isHeld());
}

TEST_F(JoystickTest, KeysDriveTheAxesWhileNoFingerIsDown) {
    struct Case {
        std::vector<Key> keys;
        Vec2 expected;
    };
    // Two keys at right angles give a direction of length 1, not 1.41, so each axis reads about
    // 0.707. Opposite keys cancel out.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {{{Key::W}, {0, 1}},       {{Key::S}, {0, -1}},         {{Key::A}, {-1, 0}},
                          {{Key::Right}, {1, 0}},   {{Key::W, Key::D}, {d, d}},  {{Key::A, Key::D}, {0, 0}},
                          {{Key::Up, Key::Left}, {-d, d}}};
    for (const Case& c : cases) {
        for (Key k : c.keys) Input::InjectKey(k, true);
        Frames(1);
        EXPECT_NEAR(joystick->Horizontal(), c.expected.x, 1e-4f);
        EXPECT_NEAR(joystick->Vertical(), c.expected.y, 1e-4f);
        // Released before the next case, which would otherwise add its keys to these.
        for (Key k : c.keys) Input::InjectKey(k, false);
        Frames(1);
    }
    // The D key alone would read 1 on the horizontal axis. With the finger straight up that axis
    // reads 0, so the finger replaces the keys and is not added to them.
    Input::InjectKey(Key::D, true);
    Input::InjectPointerDown(1, press);
    Input::InjectPointerMove(1, press + Vec2{0, radiusPx});
    Frames(1);
    EXPECT_NEAR(joystick->Horizontal(), 0.0f, 1e-4f) << "a finger overrides the keys";
    EXPECT_NEAR(joystick->Vertical(), 1.0f, 1e-4f);
}

// A full-screen panel over the held joystick takes the finger in the first frame it covers the middle of
// the area, however it came to cover it, and the check itself sees it at once.
TEST_F(JoystickTest, APanelThatComesOverTheAreaLetsTheFingerGoThatSameFrame) {
    struct Cover {
        RectTransform* holder;  // the panel's parent, a plain UI object
        RectTransform* panel;
        Image* image;
        Canvas* ownCanvas;  // when the holder is a canvas of its own
    };
    // Each pair changes one thing: hide puts the panel out of the way and show brings it back. The
    // sorting case relies on the fixture's canvas having an order between -1 and 1.
    struct Case {
        const char* name;
        bool onItsOwnCanvas;
        std::function<void(Cover&)> hide;
        std::function<void(Cover&)> show;
    };
    const Vec3 away{5000, 0, 0};
    const Case cases[] = {
        {"opened", false, [](Cover& c) { c.panel->gameObject().SetActive(false); },
         [](Cover& c) { c.panel->gameObject().SetActive(true); }},
        {"grown from nothing", false, [](Cover& c) { c.panel->SetLocalScale(Vec3::zero()); },
         [](Cover& c) { c.panel->SetLocalScale(Vec3::one()); }},
        {"slid in", false, [&](Cover& c) { c.panel->SetLocalPosition(c.panel->localPosition() + away); },
         [&](Cover& c) { c.panel->SetLocalPosition(c.panel->localPosition() - away); }},
        {"its parent slid in", false, [&](Cover& c) { c.holder->SetLocalPosition(c.holder->localPosition() + away); },
         [&](Cover& c) { c.holder->SetLocalPosition(c.holder->localPosition() - away); }},
        {"resized over it", false,
         [](Cover& c) {
             // Shrinks the panel to a small square at the top-left corner, far from the middle of
             // the area; Stretch then spreads it over its parent again.
             c.panel->SetAnchors({0, 1}, {0, 1});
             c.panel->SetSizeDelta({10, 10});
         },
         [](Cover& c) { c.panel->Stretch(); }},
        {"made a raycast target", false, [](Cover& c) { c.image->raycastTarget = false; },
         [](Cover& c) { c.image->raycastTarget = true; }},
        {"its image enabled", false, [](Cover& c) { c.image->SetEnabled(false); },
         [](Cover& c) { c.image->SetEnabled(true); }},
        {"its group blocks again", false,
         [](Cover& c) { c.panel->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [](Cover& c) { c.panel->canvasGroup()->blocksRaycasts = true; }},
        {"moved above it among siblings", false, [](Cover& c) { c.holder->SetAsFirstSibling(); },
         [](Cover& c) { c.holder->SetAsLastSibling(); }},
        {"its canvas sorted above", true, [](Cover& c) { c.ownCanvas->sortingOrder = -1; },
         [](Cover& c) { c.ownCanvas->sortingOrder = 1; }},
        {"its canvas enabled", true, [](Cover& c) { c.ownCanvas->SetEnabled(false); },
         [](Cover& c) { c.ownCanvas->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        Cover cover{};
        // Without a parent the holder's canvas becomes a root of its own, and its order against
        // the joystick's canvas is then decided by sorting.
        cover.holder = MakeRect("Holder", c.onItsOwnCanvas ? nullptr : &root(), {0, 0}, {0, 0});
        if (c.onItsOwnCanvas) cover.ownCanvas = cover.holder->gameObject().AddComponent<Canvas>();
        // A root canvas is fitted to the screen by the layout, so just the plain holder has to be
        // stretched.
        if (!c.onItsOwnCanvas) cover.holder->Stretch();
        cover.panel = MakeRect("Panel", cover.holder, {0, 0}, {0, 0});
        cover.panel->Stretch();
        cover.image = cover.panel->gameObject().AddComponent<Image>();
        Frames(1);  // laid out once, as a panel made with its scene is
        c.hide(cover);
        Input::InjectPointerDown(1, press);
        Input::InjectPointerMove(1, press + Vec2{radiusPx, 0});
        // Two frames, so that the finger is shown to stay held after the frame that took the
        // press.
        Frames(2);
        ASSERT_TRUE(joystick->isHeld()) << c.name << ": held while the panel is out of the way";
        EXPECT_FALSE(joystick->IsCovered()) << c.name;

        // No frame runs between the change and the check, so IsCovered cannot answer from what the
        // last frame found.
        c.show(cover);
        EXPECT_TRUE(joystick->IsCovered()) << c.name << ": seen at once";
        Frames(1);
        EXPECT_FALSE(joystick->isHeld()) << c.name << ": let go in the frame after the change";
        EXPECT_EQ(joystick->Direction(), Vec2::zero()) << c.name;

        // The finger is lifted and the holder destroyed with its panel, then a frame lets both
        // take effect, so the next case starts with a free joystick.
        Input::InjectPointerUp(1, press);
        Destroy(&cover.holder->gameObject());
        Frames(1);
        EXPECT_FALSE(joystick->IsCovered()) << c.name << ": gone with the panel";
    }
}

// The cover check looks at the middle of the area wherever the area itself went since the last check.
TEST_F(JoystickTest, TheCheckFollowsTheMiddleOfTheAreaAsItMovesOrGrows) {
    RectTransform* panel = MakeRect("Panel", &root(), {0, 0}, {0, 0});
    // The panel starts at 45% of the height. It overlaps the top of the area, which ends at 50%,
    // but the area's middle lies at 25%.
    panel->SetAnchors({0, 0.45f}, {1, 1});
    panel->SetSizeDelta({0, 0});
    panel->SetAnchoredPosition({0, 0});
    panel->gameObject().AddComponent<Image>();
    auto& area = static_cast<RectTransform&>(joystick->transform());
    Frames(1);
    EXPECT_FALSE(joystick->IsCovered()) << "the middle of the lower half is clear of the panel";

    // The middle has to rise by more than a fifth of the canvas height to get under the panel.
    // From here to the end no frame runs, so each answer must come from the area's current place.
    const Vec3 up{0, 800, 0};
    area.SetLocalPosition(area.localPosition() + up);
    EXPECT_TRUE(joystick->IsCovered()) << "slid under the panel";
    area.SetLocalPosition(area.localPosition() - up);
    EXPECT_FALSE(joystick->IsCovered()) << "slid back";
    // Stretched over the whole screen, the area has its middle at 50%, above the panel's lower
    // edge at 45%.
    area.SetAnchors({0, 0}, {1, 1});
    EXPECT_TRUE(joystick->IsCovered()) << "grown to the whole screen, its middle under the panel";
}

TEST_F(JoystickTest, AButtonPulsingBesideTheMiddleLeavesTheFingerAloneUntilItReachesIt) {
    // Anchored at the middle of the area and set 300 units to the right. At scale 1 its left edge
    // is 250 units from the middle, and the pulse to 1.2 brings it to 240.
    RectTransform* button = MakeRect("Ads", &root(), {0.5f, 0.25f}, {100, 100}, {300, 0});
    button->gameObject().AddComponent<Image>();
    const Tween pulse = TweenScale(*button, 1.2f, 0.25f).SetLoops(-1, LoopType::Yoyo);
    Input::InjectPointerDown(1, press);
    Frames(1);
    // Eight passes of the pulse, with the scale changing under the check in every one of them.
    Advance(2.0f);
    EXPECT_TRUE(joystick->isHeld()) << "a pulse that never reaches the middle";

    // Both tweens write the button's scale, so the pulse has to end before the other one starts.
    pulse.Kill();
    // At scale 8 the button is 800 units wide and reaches 400 to each side, past the 300 that
    // separate it from the middle.
    TweenScale(*button, 8.0f, 0.5f);
    Advance(0.6f);
    EXPECT_FALSE(joystick->isHeld()) << "grown over the middle of the area";
}

}  // namespace
}  // namespace gy
