/*
 * Turns one SDL event at a time into at most one call on Input. Translate picks the case by event
 * type, drops what does not count, converts the position and injects a down, move, up or key
 * change. The file-local helpers hold no state; what lasts between calls is the finger slot table,
 * which PointerIdOf fills and ReleaseFinger empties. Events must therefore come in the order SDL
 * delivered them, since a finger keeps its id only from its first event to its up.
 */
#include "platform/input/SdlInputTranslator.h"

#include <SDL2/SDL_touch.h>
#include <SDL2/SDL_video.h>

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace gy {

namespace {

// Window units can differ from drawable pixels (high-density displays): scale by the window's size.
Vec2 FromWindow(Uint32 windowId, int x, int y) {
    float sx = 1.0f;
    float sy = 1.0f;
    // If the window is already gone, or reports a zero size that could not be divided by, the
    // scale stays 1.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            sx = static_cast<float>(Screen::width()) / static_cast<float>(w);
            sy = static_cast<float>(Screen::height()) / static_cast<float>(h);
        }
    }
    // With an 800x600 window on a 1600x1200 screen, (100, 50) gives scales of 2 and becomes (200,
    // 1100).
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

Vec2 FromFinger(const SDL_TouchFingerEvent& f) {
    return {f.x * static_cast<float>(Screen::width()), (1.0f - f.y) * static_cast<float>(Screen::height())};
}

// Scancodes name physical key positions, so WASD keeps its shape on other keyboard layouts. On
// false, `key` is left untouched.
bool KeyOf(SDL_Scancode code, Key& key) {
    switch (code) {
        case SDL_SCANCODE_W: key = Key::W; return true;
        case SDL_SCANCODE_A: key = Key::A; return true;
        case SDL_SCANCODE_S: key = Key::S; return true;
        case SDL_SCANCODE_D: key = Key::D; return true;
        case SDL_SCANCODE_UP: key = Key::Up; return true;
        case SDL_SCANCODE_DOWN: key = Key::Down; return true;
        case SDL_SCANCODE_LEFT: key = Key::Left; return true;
        case SDL_SCANCODE_RIGHT: key = Key::Right; return true;
        case SDL_SCANCODE_SPACE: key = Key::Space; return true;
        case SDL_SCANCODE_ESCAPE: key = Key::Escape; return true;
        case SDL_SCANCODE_RETURN: key = Key::Return; return true;
        case SDL_SCANCODE_TAB: key = Key::Tab; return true;
        case SDL_SCANCODE_LSHIFT: key = Key::LeftShift; return true;
        default: return false;
    }
}

}  // namespace

int SdlInputTranslator::PointerIdOf(SDL_FingerID finger) {
    auto slot = std::find(fingers_.begin(), fingers_.end(), finger);
    // The finger's own slot is looked for first, so that a held finger never moves to a lower slot
    // freed meanwhile. With ids 1 and 2 down and 1 lifted, the next new finger gets 1 and the
    // other stays 2.
    if (slot == fingers_.end()) slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (slot == fingers_.end()) slot = fingers_.insert(fingers_.end(), std::nullopt);
    *slot = finger;
    return static_cast<int>(slot - fingers_.begin()) + 1;
}

void SdlInputTranslator::ReleaseFinger(SDL_FingerID finger) {
    auto slot = std::find(fingers_.begin(), fingers_.end(), finger);
    // The slot is emptied, not erased: erasing would shift the later slots and change the ids of
    // fingers still down.
    if (slot != fingers_.end()) slot->reset();
}

void SdlInputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
            const Vec2 position = FromWindow(b.windowID, b.x, b.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::InjectPointerDown(Input::kMousePointerId, position);
            } else {
                Input::InjectPointerUp(Input::kMousePointerId, position);
            }
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::InjectPointerMove(Input::kMousePointerId,
                                     FromWindow(event.motion.windowID, event.motion.x, event.motion.y));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            // This comes before PointerIdOf, which would otherwise give the mouse a finger slot.
            if (f.touchId == SDL_MOUSE_TOUCHID) return;
            const int id = PointerIdOf(f.fingerId);
            const Vec2 position = FromFinger(f);
            if (event.type == SDL_FINGERDOWN) {
                Input::InjectPointerDown(id, position);
            } else if (event.type == SDL_FINGERMOTION) {
                Input::InjectPointerMove(id, position);
            } else {
                Input::InjectPointerUp(id, position);
                ReleaseFinger(f.fingerId);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key{};
            // A held key sends repeated key-downs; only the first is passed on.
            if (event.key.repeat != 0 || !KeyOf(event.key.keysym.scancode, key)) return;
            Input::InjectKey(key, event.type == SDL_KEYDOWN);
            return;
        }
        default:
            return;
    }
}

}  // namespace gy
