/*
 * Works out whether the button can be used and shows it as a tint on one graphic. The pointer
 * handlers only set or clear pressed_; RefreshTint recomputes the colour from the current state,
 * and as LateUpdate runs it too, a change in a canvas group above shows without any notification.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gy {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const RectTransform* t = RectTransform::Of(&transform()); t; t = RectTransform::Of(t->parent())) {
        const CanvasGroup* group = t->canvasGroup();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        // The group's own flag was tested first, so it can still disable the button.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Button::RefreshTint() {
    Graphic* target = targetGraphic;
    if (!target) {
        const RectTransform* self = RectTransform::Of(&transform());
        if (self && !self->graphics().empty()) target = self->graphics().front();
    }
    if (!target) return;
    target->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnDisable() {
    // Disabled components get no OnPointerUp, so a press would otherwise stay set.
    pressed_ = false;
    RefreshTint();
}

}  // namespace gy
