#pragma once

#include <vector>

#include "platform/input/Key.h"
#include "platform/input/Pointer.h"
#include "platform/input/PointerEvent.h"

namespace gy {

class InputSystem;

// What the player is doing this frame, read from the current engine's InputSystem. Positions are screen
// pixels, origin bottom-left, y up. The primary pointer is the mouse button or the first finger down
// while nothing else was held. The Inject functions are how the SDL translation, tests and the bot feed
// input; what they inject takes effect at the start of the next frame.
class Input {
public:
    static constexpr int kMousePointerId = 0;

    static const std::vector<Pointer>& pointers();
    static int pointerCount() { return static_cast<int>(pointers().size()); }
    static const Pointer& GetPointer(int index) { return pointers().at(static_cast<std::size_t>(index)); }
    // This frame's pointer events, oldest first.
    static const std::vector<PointerEvent>& frameEvents();

    static bool primaryHeld();
    static bool primaryPressed();   // went down this frame
    static bool primaryReleased();  // went up this frame
    // How far the primary pointer moved during this frame.
    static Vec2 dragDelta();
    // Where the mouse (or the primary finger) was last seen.
    static Vec2 mousePosition();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    static void InjectPointerDown(int id, Vec2 position);
    // Moving a pointer that is not down only updates mousePosition (the mouse hovering).
    static void InjectPointerMove(int id, Vec2 position);
    static void InjectPointerUp(int id, Vec2 position);
    static void InjectKey(Key key, bool down);

private:
    static InputSystem& system();
};

}  // namespace gy
