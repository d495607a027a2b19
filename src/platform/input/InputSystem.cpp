/*
 * Turns the pointer events and key changes queued since the last frame into this frame's state.
 * Input() clears what lasts a single frame, then replays the pointer events in order through
 * Apply, then the keys. A pointer that ends stays listed as Ended until the next Input(), so
 * readers get to see it. One pointer at most is primary, and it alone feeds the drag delta.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace gy {

void InputSystem::Input() {
    std::erase_if(pointers_, [](const Pointer& p) { return p.phase == PointerPhase::Ended; });
    for (Pointer& p : pointers_) {
        p.phase = PointerPhase::Stationary;
        p.deltaPosition = Vec2::zero();
    }
    primaryPressed_ = primaryReleased_ = false;
    dragDelta_ = Vec2::zero();

    // Swap rather than copy: both vectors keep their storage from frame to frame.
    frameEvents_.swap(queuedPointerEvents_);
    // After the swap the queue holds the previous frame's events, which must not be replayed.
    queuedPointerEvents_.clear();
    for (const PointerEvent& event : frameEvents_) Apply(event);

    for (KeyState& k : keys_) k.down = k.up = false;
    // Changes are taken in order, so a press and release within one frame set both down and up
    // though held ends false. A repeated down while held sets nothing.
    for (auto [key, down] : queuedKeys_) {
        KeyState& k = keys_[Index(key)];
        if (down && !k.held) k.down = true;
        if (!down && k.held) k.up = true;
        k.held = down;
    }
    queuedKeys_.clear();
}

Pointer* InputSystem::FindLive(int id) {
    for (Pointer& p : pointers_) {
        if (p.id == id && p.phase != PointerPhase::Ended) return &p;
    }
    return nullptr;
}

void InputSystem::MovePointer(Pointer& pointer, Vec2 position) {
    const Vec2 delta = position - pointer.position;
    // Summed over the frame: moves from 10 to 14 to 11 leave a delta of 1.
    pointer.deltaPosition += delta;
    pointer.position = position;
    if (primaryId_ == pointer.id) dragDelta_ += delta;
}

void InputSystem::Apply(const PointerEvent& event) {
    if (event.id == gy::Input::kMousePointerId || event.id == primaryId_) mousePosition_ = event.position;
    Pointer* live = FindLive(event.id);
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            if (live) {
                MovePointer(*live, event.position);  // a down we already know of: treat as a move
                return;
            }
            // A pointer that ended earlier this frame and comes down again starts over.
            std::erase_if(pointers_, [&](const Pointer& p) { return p.id == event.id; });
            pointers_.push_back({event.id, event.position, Vec2::zero(), event.position, PointerPhase::Began});
            // A pointer already down is not promoted when the primary one ends; the role waits for
            // the next new Down.
            if (!primaryId_) {
                primaryId_ = event.id;
                primaryPressed_ = true;
                mousePosition_ = event.position;
            }
            return;
        case PointerEvent::Kind::Move:
            if (!live) return;  // the mouse hovering: only its position matters
            MovePointer(*live, event.position);
            // Began outlasts moves in the same frame, or readers would miss the start.
            if (live->phase != PointerPhase::Began) live->phase = PointerPhase::Moved;
            return;
        case PointerEvent::Kind::Up:
            if (!live) return;
            // Must come before the primary id is reset, so that the last stretch still counts
            // towards the drag.
            MovePointer(*live, event.position);
            live->phase = PointerPhase::Ended;
            if (primaryId_ == event.id) {
                primaryId_.reset();
                primaryReleased_ = true;
            }
            return;
    }
}

}  // namespace gy
