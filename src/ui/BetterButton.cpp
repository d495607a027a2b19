/*
 * Wraps the Button on the same object, adding overlays and scale animations. The animations share
 * the transform's scale, so each one first goes through ResetScale.
 */
#include "ui/BetterButton.h"

#include "frame/HapticManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace gy {

Button* BetterButton::Btn() {
    if (!btn) btn = GetComponent<Button>();
    return btn;
}

bool BetterButton::interactable() { return Btn() && Btn()->interactable; }

void BetterButton::SetInteractable(bool value) {
    // While immediatlyNonInterectable is set, even a request for true disables the button and
    // shows the overlays.
    const bool usable = value && !immediatlyNonInterectable;
    ShowOverlays(!usable);
    if (Btn()) Btn()->interactable = usable;
}

void BetterButton::SetImmediatlyNonInterectable(bool active) {
    immediatlyNonInterectable = active;
    ShowOverlays(active);
}

void BetterButton::ShowOverlays(bool shown) {
    for (Image* overlay : interactableOverlayImage) {
        if (overlay) overlay->gameObject().SetActive(shown);
    }
}

SignalConnection BetterButton::AddListener(std::function<void()> action) {
    // Without a Button the action is dropped and 0 is returned.
    return Btn() ? Btn()->onClick.Add(std::move(action)) : 0;
}
void BetterButton::RemoveListener(SignalConnection action) {
    if (Btn()) Btn()->onClick.Remove(action);
}
void BetterButton::RemoveAllListener() {
    if (Btn()) Btn()->onClick.Clear();
}

void BetterButton::ResetScale() {
    // Tweens are killed before the scale is set; a pulse still running would overwrite it.
    KillTweens(&transform());
    transform().SetLocalScale(Vec3::one());
}

void BetterButton::StartAnimation() {
    ResetScale();
    // Loops without end, so it runs until ResetScale kills it.
    TweenScale(transform(), maxScale, duration).SetLoops(-1, LoopType::Yoyo);
}

void BetterButton::PressAnimation() {
    HapticManager::Haptic(HapticType::RigidImpact);
    ResetScale();
    // Two half-length loops go up and back: by default 0.5 s to 1.1 and 0.5 s to 1. A pulse that
    // was running does not resume afterwards.
    TweenScale(transform(), maxScale, duration * 0.5f).SetLoops(2, LoopType::Yoyo);
}

void BetterButton::StopAnimation() { ResetScale(); }

}  // namespace gy
