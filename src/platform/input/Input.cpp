/*
 * Forwards the static input calls to the InputSystem of the current engine and keeps no state of
 * its own. Reads return what that system worked out for this frame, while the Inject functions
 * only queue, so a read straight after an injection still shows the old state.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"

namespace gy {

// Looked up on each call rather than kept, so input follows a change of the current engine.
InputSystem& Input::system() { return Engine::Current().System<InputSystem>(); }

const std::vector<Pointer>& Input::pointers() { return system().pointers(); }
const std::vector<PointerEvent>& Input::frameEvents() { return system().frameEvents(); }
bool Input::primaryHeld() { return system().primaryHeld(); }
bool Input::primaryPressed() { return system().primaryPressed(); }
bool Input::primaryReleased() { return system().primaryReleased(); }
Vec2 Input::dragDelta() { return system().dragDelta(); }
Vec2 Input::mousePosition() { return system().mousePosition(); }
bool Input::GetKey(Key key) { return system().key(key); }
bool Input::GetKeyDown(Key key) { return system().keyDown(key); }
bool Input::GetKeyUp(Key key) { return system().keyUp(key); }

void Input::InjectPointerDown(int id, Vec2 position) { system().Queue({PointerEvent::Kind::Down, id, position}); }
void Input::InjectPointerMove(int id, Vec2 position) { system().Queue({PointerEvent::Kind::Move, id, position}); }
void Input::InjectPointerUp(int id, Vec2 position) { system().Queue({PointerEvent::Kind::Up, id, position}); }
void Input::InjectKey(Key key, bool down) { system().QueueKey(key, down); }

}  // namespace gy
