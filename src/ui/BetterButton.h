#pragma once

#include <functional>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gy {

class Button;
class Image;

// A button with a pulse that draws attention, a press bounce, and overlays shown while it cannot be
// used. immediatlyNonInterectable keeps it unusable whatever its users ask.
class BetterButton : public Component {
public:
    // The button on this object, found on first use.
    Button* Btn();
    bool interactable();
    void SetInteractable(bool value);
    // Shows the overlays at once; the button itself follows at the next SetInteractable.
    void SetImmediatlyNonInterectable(bool active);

    SignalConnection AddListener(std::function<void()> action);
    void RemoveListener(SignalConnection action);
    void RemoveAllListener();

    void StartAnimation();
    void PressAnimation();
    void StopAnimation();

    std::vector<Image*> interactableOverlayImage;
    float duration = 1.0f;
    Vec3 maxScale{1.1f, 1.1f, 1.1f};
    bool immediatlyNonInterectable = false;

private:
    void ShowOverlays(bool shown);
    void ResetScale();

    Button* btn = nullptr;
};

}  // namespace gy
