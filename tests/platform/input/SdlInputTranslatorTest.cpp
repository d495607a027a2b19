/*
 * Feeds hand-made SDL events to the translator and checks what Input shows a frame later.
 * Translate passes on what it accepts, and Frames(1) makes it visible. SDL measures y downwards
 * from the top, and gives fingers as fractions of the window, while Input's positions are pixels
 * from the bottom left, so the expected values are flipped and scaled.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// No window exists here, so window units are taken as screen pixels.
class SdlInputTranslatorTest : public test::EngineTest {
protected:
    // The defaults describe the left button of an ordinary mouse; passing SDL_TOUCH_MOUSEID as
    // which marks a mouse event that SDL made from a touch.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // All fingers share one touch device, so only fingerId tells them apart.
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A nonzero repeat marks a key down that comes from the key being held, not from a new press.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }
    // One translator serves the whole test, because the ids it gives to fingers must carry over
    // from one event to the next.
    SdlInputTranslator translator;
};

TEST_F(SdlInputTranslatorTest, MouseYIsFlippedToBottomLeftOrigin) {
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 75));
    Frames(1);
    ASSERT_TRUE(Input::primaryHeld());
    EXPECT_EQ(Input::GetPointer(0).id, Input::kMousePointerId);
    EXPECT_EQ(Input::GetPointer(0).position, Vec2(100, static_cast<float>(Screen::height() - 75)));
}

TEST_F(SdlInputTranslatorTest, IgnoresOtherButtonsAndTouchMirroredMouse) {
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT));
    // A touch also arrives as a finger event, so accepting its mirrored mouse event would make two
    // pointers out of one touch.
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
    Frames(1);
    EXPECT_EQ(Input::pointerCount(), 0);
}

TEST_F(SdlInputTranslatorTest, FingersAreScaledFlippedAndGetReusableIds) {
    translator.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    translator.Translate(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    Frames(1);
    ASSERT_EQ(Input::pointerCount(), 2);
    // SDL's own finger ids, 9001 and 77, are replaced by small ones in the order of touching.
    EXPECT_EQ(Input::GetPointer(0).id, 1);
    EXPECT_EQ(Input::GetPointer(1).id, 2);
    EXPECT_FLOAT_EQ(Input::GetPointer(0).position.x, 0.5f * static_cast<float>(Screen::width()));
    // A quarter of the way down from the top is 1 - 0.25 = 0.75 of the way up from the bottom.
    EXPECT_FLOAT_EQ(Input::GetPointer(0).position.y, 0.75f * static_cast<float>(Screen::height()));

    translator.Translate(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    translator.Translate(Finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f));
    Frames(1);
    // Finger 77 still holds id 2, so the new finger, listed last, gets the lowest free id, 1.
    EXPECT_EQ(Input::pointers().back().id, 1) << "a lifted finger's id is free for the next one";
}

TEST_F(SdlInputTranslatorTest, KeysMapAndRepeatsAreDropped) {
    translator.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    translator.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, 1));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    // D's only event was a repeat, so it never counts as pressed.
    EXPECT_FALSE(Input::GetKey(Key::D));
    translator.Translate(KeyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
}

}  // namespace
}  // namespace gy
