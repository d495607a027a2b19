#pragma once

#include "platform/core/Color.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace gy {

class Graphic;

// Raises onClick when tapped while interactable. It tints its target graphic (by default the graphic on
// its own object) while pressed or when it cannot be used; a CanvasGroup above that is not interactable
// disables it too.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Signal<> onClick;
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own flag and every canvas group above.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void LateUpdate() override { RefreshTint(); }
    void OnDisable() override;

private:
    void RefreshTint();

    bool pressed_ = false;
};

}  // namespace gy
