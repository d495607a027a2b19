#include "UiTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"

namespace gy {
namespace {

// The lower half of the screen is the joystick's area; its background has a radius of 150 canvas units.
class JoystickTest : public test::UiTest {
protected:
    JoystickTest() {
        RectTransform* area = MakeRect("Area", &root(), {0, 0}, {0, 0});
        area->SetAnchors({0, 0}, {1, 0.5f});
        area->SetSizeDelta({0, 0});
        area->SetAnchoredPosition({0, 0});
        area->gameObject().AddComponent<Image>()->color = Color::clear();
        joystick = area->gameObject().AddComponent<Joystick>();
        joystick->background = MakeRect("Background", area, {0, 0}, {300, 300});
        joystick->background->gameObject().AddComponent<Image>()->shape = Image::Shape::Circle;
        joystick->handle = MakeRect("Handle", joystick->background, {0, 0}, {100, 100});
        Frames(1);
        radiusPx = 150 * canvas->scaleFactor();
    }
    Joystick* joystick;
    float radiusPx = 0;
    const Vec2 press{200, 200};
};

TEST_F(JoystickTest, AppearsUnderTheFingerAndFollowsTheDragUpToItsRadius) {
    EXPECT_FALSE(joystick->background->gameObject().activeSelf());
    Input::InjectPointerDown(1, press);
    Frames(1);
    EXPECT_TRUE(joystick->background->gameObject().activeSelf());
    const Vec2 centre = ScreenCentre(*joystick->background);
    EXPECT_NEAR(centre.x, press.x, 1e-2f);
    EXPECT_NEAR(centre.y, press.y, 1e-2f);

    Input::InjectPointerMove(1, press + Vec2{radiusPx * 0.5f, 0});
    Frames(1);
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-3f);
    EXPECT_NEAR(joystick->Vertical(), 0.0f, 1e-3f);

    Input::InjectPointerMove(1, press + Vec2{0, radiusPx * 3});
    Frames(1);
    EXPECT_NEAR(joystick->Vertical(), 1.0f, 1e-3f) << "clamped to the radius";
    EXPECT_NEAR(ScreenCentre(*joystick->handle).y, press.y + radiusPx, 1e-2f);

    Input::InjectPointerUp(1, press + Vec2{0, radiusPx * 3});
    Frames(1);
    EXPECT_EQ(joystick->Direction(), Vec2::zero());
    EXPECT_FALSE(joystick->background->gameObject().activeSelf());
}

TEST_F(JoystickTest, SyntheticPointerUpReleasesAHeldFingerForGood) {
    Input::InjectPointerDown(1, press);
    Input::InjectPointerMove(1, press + Vec2{-radiusPx, 0});
    Frames(1);
    EXPECT_NEAR(joystick->Horizontal(), -1.0f, 1e-3f);
    joystick->OnPointerUp(PointerEventData{});
    EXPECT_EQ(joystick->Direction(), Vec2::zero());
    Input::InjectPointerMove(1, press + Vec2{radiusPx, 0});
    Frames(1);
    EXPECT_EQ(joystick->Direction(), Vec2::zero()) << "the finger still down no longer steers";
}

TEST_F(JoystickTest, PressOutsideTheAreaDoesNothing) {
    Input::InjectPointerDown(1, {200, static_cast<float>(Screen::height()) - 50});
    Frames(1);
    EXPECT_FALSE(joystick->isHeld());
}

TEST_F(JoystickTest, KeysDriveTheAxesWhileNoFingerIsDown) {
    struct Case {
        std::vector<Key> keys;
        Vec2 expected;
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {{{Key::W}, {0, 1}},       {{Key::S}, {0, -1}},         {{Key::A}, {-1, 0}},
                          {{Key::Right}, {1, 0}},   {{Key::W, Key::D}, {d, d}},  {{Key::A, Key::D}, {0, 0}},
                          {{Key::Up, Key::Left}, {-d, d}}};
    for (const Case& c : cases) {
        for (Key k : c.keys) Input::InjectKey(k, true);
        Frames(1);
        EXPECT_NEAR(joystick->Horizontal(), c.expected.x, 1e-4f);
        EXPECT_NEAR(joystick->Vertical(), c.expected.y, 1e-4f);
        for (Key k : c.keys) Input::InjectKey(k, false);
        Frames(1);
    }
    Input::InjectKey(Key::D, true);
    Input::InjectPointerDown(1, press);
    Input::InjectPointerMove(1, press + Vec2{0, radiusPx});
    Frames(1);
    EXPECT_NEAR(joystick->Horizontal(), 0.0f, 1e-4f) << "a finger overrides the keys";
    EXPECT_NEAR(joystick->Vertical(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace gy
