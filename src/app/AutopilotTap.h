#pragma once

namespace gy {

class Component;

// Taps the middle of a UI element (a button's rect) as a finger would, with a finger the joystick never
// uses, so a tap and a held drive do not fight.
void TapMiddleOf(const Component& element);

}  // namespace gy
