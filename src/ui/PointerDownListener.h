#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace gy {

// Tells whoever listens that a pointer went down on its object; it hears the press beside any other
// handler there (the joystick's own), without taking it from them.
class PointerDownListener : public Component, public IPointerDownHandler {
public:
    Signal<const PointerEventData&> onPointerDown;
    void OnPointerDown(const PointerEventData& data) override { onPointerDown.Raise(data); }
};

}  // namespace gy
