#pragma once

#include <SDL2/SDL_events.h>

#include <optional>
#include <vector>

namespace gy {

// Maps SDL's mouse, finger and key events onto Input's injections. Window coordinates (origin top-left,
// y down, in window units) become screen pixels (origin bottom-left, y up); fingers, which SDL reports in
// 0 … 1, are scaled by the screen size. Touch events that SDL mirrors as mouse events (and the reverse)
// are dropped so that one finger is one pointer. Fingers get small pointer ids from 1 up, reused once
// lifted; the left mouse button is Input::kMousePointerId.
class SdlInputTranslator {
public:
    void Translate(const SDL_Event& event);

private:
    int PointerIdOf(SDL_FingerID finger);
    void ReleaseFinger(SDL_FingerID finger);

    std::vector<std::optional<SDL_FingerID>> fingers_;  // slot i is pointer id i + 1; empty slots are free
};

}  // namespace gy
