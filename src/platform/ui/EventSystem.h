#pragma once

#include <array>
#include <vector>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace gy {

class Component;
class GameObject;
class UISystem;
struct IDragHandler;

// Turns the frame's pointer events into handler calls (see PointerHandlers.h), one pointer at a time in the
// order the events arrived. The drag handlers of a press are looked up once, as it goes down, since drags
// arrive every frame.
class EventSystem {
public:
    // Screen pixels a pointer must travel from its press before a drag begins.
    float dragThreshold = 8.0f;

    void Process(UISystem& ui, const std::vector<PointerEvent>& events);

private:
    struct DragReceiver {
        Ref<Component> component;
        IDragHandler* handler = nullptr;
    };
    static constexpr std::size_t kMaxDragReceivers = 4;
    struct Press {
        int pointerId = 0;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<GameObject> downTarget;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        std::array<DragReceiver, kMaxDragReceivers> dragReceivers;
        std::size_t dragReceiverCount = 0;
        bool dragging = false;
    };
    Press* Find(int pointerId);
    void Down(UISystem& ui, const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(UISystem& ui, const PointerEvent& event);

    std::vector<Press> presses_;
};

}  // namespace gy
