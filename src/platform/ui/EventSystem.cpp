/*
 * Turns pointer events into handler calls by remembering, for each pointer held down, what lay
 * under it when it was pressed. Down ray-casts and walks up from the hit to pick the down, click
 * and drag targets separately; Move and Up then work from that Press, so a drag goes on after the
 * pointer leaves the object. Up runs Move first, drops the Press, then sends up, click and
 * end-drag in that order.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UISystem.h"

namespace gy {

namespace {
bool Handles(const Component& c) { return c.isActiveAndEnabled(); }

// The first object from `start` upwards with an enabled component implementing H.
template <typename H>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            // A disabled handler is passed over and the search goes on, so an ancestor can take
            // the event.
            if (dynamic_cast<H*>(c.get()) && Handles(*c)) return &t->gameObject();
        }
    }
    return nullptr;
}

template <typename H, typename Call>
void Send(GameObject* target, Call call) {
    if (!target) return;
    // Index loop: a handler may add components to its own object.
    const auto& components = target->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (auto* handler = dynamic_cast<H*>(c); handler && Handles(*c)) call(*handler);
    }
}
}  // namespace

EventSystem::Press* EventSystem::Find(int pointerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == pointerId; });
    return it == presses_.end() ? nullptr : &*it;
}

void EventSystem::Process(UISystem& ui, const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        switch (event.kind) {
            case PointerEvent::Kind::Down: Down(ui, event); break;
            case PointerEvent::Kind::Move: Move(event); break;
            case PointerEvent::Kind::Up: Up(ui, event); break;
        }
    }
}

void EventSystem::Down(UISystem& ui, const PointerEvent& event) {
    // A repeated Down for a held pointer is ignored, which keeps one Press to an id.
    if (Find(event.id)) return;
    GameObject* hit = ui.Raycast(event.position);
    Press press;
    press.pointerId = event.id;
    press.pressPosition = press.lastPosition = event.position;
    press.downTarget = FindHandler<IPointerDownHandler>(hit);
    press.clickTarget = FindHandler<IPointerClickHandler>(hit);
    press.dragTarget = FindHandler<IDragHandler>(hit);
    if (GameObject* dragTarget = press.dragTarget.get()) {
        // Collected once so that Move needs no dynamic_cast. Disabled components are taken too,
        // since Move checks each before calling it.
        for (const auto& c : dragTarget->components()) {
            auto* handler = dynamic_cast<IDragHandler*>(c.get());
            if (!handler || press.dragReceiverCount == kMaxDragReceivers) continue;
            press.dragReceivers[press.dragReceiverCount++] = {Ref<Component>(c.get()), handler};
        }
    }
    presses_.push_back(press);
    const PointerEventData data{event.id, event.position, event.position, Vec2::zero()};
    Send<IPointerDownHandler>(press.downTarget.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(const PointerEvent& event) {
    Press* press = Find(event.id);
    if (!press) return;
    const PointerEventData data{event.id, event.position, press->pressPosition, event.position - press->lastPosition};
    // Has to follow data, whose delta is measured from the old position.
    press->lastPosition = event.position;
    GameObject* dragTarget = press->dragTarget.get();
    if (!dragTarget) return;
    if (!press->dragging) {
        // Short moves still advance lastPosition, so the first OnDrag carries only the latest
        // step: with a threshold of 10, moves to 6 and then 12 give a delta of 6.
        if (Vec2::Distance(event.position, press->pressPosition) < dragThreshold) return;
        press->dragging = true;
        press->clickTarget.Reset();  // a drag is not a click
        Send<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    for (std::size_t i = 0; i < press->dragReceiverCount; ++i) {
        const DragReceiver& receiver = press->dragReceivers[i];
        // Checked per receiver, as an earlier OnDrag in this loop may have disabled a later one.
        if (Component* c = receiver.component.get(); c && Handles(*c)) receiver.handler->OnDrag(data);
    }
}

void EventSystem::Up(UISystem& ui, const PointerEvent& event) {
    // Movement that arrives only with the release still counts, and may start a drag that cancels
    // the click.
    Move(event);
    Press* found = Find(event.id);
    if (!found) return;
    // Copied because the erase below invalidates found; the handlers then run with the pointer no
    // longer held.
    const Press press = *found;
    std::erase_if(presses_, [&](const Press& p) { return p.pointerId == event.id; });
    const PointerEventData data{event.id, event.position, press.pressPosition, Vec2::zero()};
    Send<IPointerUpHandler>(press.downTarget.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The release must lead to the same click handler, not the same object: pressing one child of
    // a button and releasing over another still clicks.
    if (GameObject* clickTarget = press.clickTarget.get();
        clickTarget && FindHandler<IPointerClickHandler>(ui.Raycast(event.position)) == clickTarget) {
        Send<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (press.dragging) Send<IEndDragHandler>(press.dragTarget.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace gy
