#pragma once

#include <vector>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace gy {

class GameObject;
class UISystem;

// Turns the frame's pointer events into handler calls (see PointerHandlers.h), one pointer at a time in the
// order the events arrived.
class EventSystem {
public:
    // Screen pixels a pointer must travel from its press before a drag begins.
    float dragThreshold = 8.0f;

    void Process(const UISystem& ui, const std::vector<PointerEvent>& events);

private:
    struct Press {
        int pointerId = 0;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<GameObject> downTarget;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        bool dragging = false;
    };
    Press* Find(int pointerId);
    void Down(const UISystem& ui, const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const UISystem& ui, const PointerEvent& event);

    std::vector<Press> presses_;
};

}  // namespace gy
