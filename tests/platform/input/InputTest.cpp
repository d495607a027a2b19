/*
 * Injects pointer and key events and checks the state Input shows frame by frame. Injected events
 * wait until Frames(1) runs the next frame, so each test injects, steps a frame and then asserts.
 * Presses, releases, drag deltas and the event list describe a single frame, while held states
 * last until the matching up event.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class InputTest : public test::EngineTest {};

TEST_F(InputTest, PrimaryPointerGoesThroughItsPhasesOneFrameAtATime) {
    Input::InjectPointerDown(0, {100, 200});
    EXPECT_FALSE(Input::primaryHeld()) << "injections take effect at the next frame";
    Frames(1);
    ASSERT_EQ(Input::pointerCount(), 1);
    EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Began);
    EXPECT_TRUE(Input::primaryPressed());
    EXPECT_TRUE(Input::primaryHeld());
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));

    Frames(1);
    EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Stationary);
    EXPECT_FALSE(Input::primaryPressed());
    EXPECT_EQ(Input::dragDelta(), Vec2::zero());

    Input::InjectPointerMove(0, {110, 190});
    Input::InjectPointerMove(0, {130, 180});
    Frames(1);
    EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Moved);
    // Measured from last frame's position, (130, 180) - (100, 200), not from the first move, which
    // would give only (20, -10).
    EXPECT_EQ(Input::dragDelta(), Vec2(30, -20)) << "the moves of one frame add up";
    EXPECT_EQ(Input::GetPointer(0).pressPosition, Vec2(100, 200));

    Input::InjectPointerUp(0, {130, 180});
    Frames(1);
    // An ended pointer stays listed for the frame of its release, so that its phase can still be
    // read; the next frame drops it.
    EXPECT_EQ(Input::GetPointer(0).phase, PointerPhase::Ended);
    EXPECT_TRUE(Input::primaryReleased());
    EXPECT_FALSE(Input::primaryHeld());

    Frames(1);
    EXPECT_EQ(Input::pointerCount(), 0);
    EXPECT_FALSE(Input::primaryReleased());
}

TEST_F(InputTest, TapShorterThanAFrameIsBothPressedAndReleased) {
    Input::InjectPointerDown(0, {10, 10});
    Input::InjectPointerUp(0, {10, 10});
    Frames(1);
    EXPECT_TRUE(Input::primaryPressed());
    EXPECT_TRUE(Input::primaryReleased());
    // Down and up both fall within one frame, so the held state ends as false. Only the one-frame
    // flags and the event list, which keeps the order of injection, show that there was a tap.
    EXPECT_FALSE(Input::primaryHeld());
    ASSERT_EQ(Input::frameEvents().size(), 2u);
    EXPECT_EQ(Input::frameEvents()[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(Input::frameEvents()[1].kind, PointerEvent::Kind::Up);
    Frames(1);
    EXPECT_TRUE(Input::frameEvents().empty());
}

TEST_F(InputTest, SecondFingerIsNotPrimaryAndDoesNotDrag) {
    Input::InjectPointerDown(1, {10, 10});
    // Finger 1 went down first and is the primary one. Finger 2 then moves 50 to the right, but
    // the drag delta follows the primary finger, which stays still.
    Input::InjectPointerDown(2, {300, 300});
    Frames(1);
    Input::InjectPointerMove(2, {350, 300});
    Frames(1);
    EXPECT_EQ(Input::dragDelta(), Vec2::zero());
    EXPECT_EQ(Input::pointerCount(), 2);

    Input::InjectPointerUp(2, {350, 300});
    Frames(1);
    // Lifting finger 2 must not look like a release of the primary finger, which is still down.
    EXPECT_FALSE(Input::primaryReleased());
    EXPECT_TRUE(Input::primaryHeld());
}

TEST_F(InputTest, HoveringMouseMovesOnlyTheMousePosition) {
    // No button was pressed, so this move must not create a pointer.
    Input::InjectPointerMove(Input::kMousePointerId, {40, 50});
    Frames(1);
    EXPECT_EQ(Input::pointerCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vec2(40, 50));
    EXPECT_FALSE(Input::primaryHeld());
}

TEST_F(InputTest, KeyDownAndUpLastOneFrameWhileHeldLasts) {
    Input::InjectKey(Key::W, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::A));
    Input::InjectKey(Key::W, true);  // a repeat changes nothing
    Frames(1);
    EXPECT_TRUE(Input::GetKey(Key::W));
    // The key was already held, so the second down event must not count as a new press.
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    Input::InjectKey(Key::W, false);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(Key::W));
}

}  // namespace
}  // namespace gy
