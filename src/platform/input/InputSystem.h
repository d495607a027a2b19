#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/Key.h"
#include "platform/input/Pointer.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/EngineSystem.h"

namespace gy {

// Turns the events injected since the last frame into this frame's pointer and key state. Events queue
// up between frames and are applied all at once at the start of the next frame, so everything a frame
// reads is stable for its whole length. Game code reads it through Input.
class InputSystem : public EngineSystem {
public:
    static constexpr int kOrder = -1000;
    int Order() const override { return kOrder; }
    void Input() override;

    void Queue(const PointerEvent& event) { queuedPointerEvents_.push_back(event); }
    void QueueKey(Key key, bool down) { queuedKeys_.emplace_back(key, down); }

    const std::vector<Pointer>& pointers() const { return pointers_; }
    // This frame's pointer events in the order they arrived.
    const std::vector<PointerEvent>& frameEvents() const { return frameEvents_; }
    bool primaryHeld() const { return primaryId_.has_value(); }
    bool primaryPressed() const { return primaryPressed_; }
    bool primaryReleased() const { return primaryReleased_; }
    Vec2 dragDelta() const { return dragDelta_; }
    Vec2 mousePosition() const { return mousePosition_; }
    bool key(Key k) const { return keys_[Index(k)].held; }
    bool keyDown(Key k) const { return keys_[Index(k)].down; }
    bool keyUp(Key k) const { return keys_[Index(k)].up; }

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    Pointer* FindLive(int id);
    void Apply(const PointerEvent& event);
    void MovePointer(Pointer& pointer, Vec2 position);

    std::vector<PointerEvent> queuedPointerEvents_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<std::pair<Key, bool>> queuedKeys_;
    std::vector<Pointer> pointers_;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
    std::optional<int> primaryId_;
    bool primaryPressed_ = false;
    bool primaryReleased_ = false;
    Vec2 dragDelta_;
    Vec2 mousePosition_;
};

}  // namespace gy
