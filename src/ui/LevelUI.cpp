/*
 * Fills in one list entry and answers taps on it by two routes. Awake finds the parts, then Setup,
 * which needs them, writes the number and shows the one panel for the stage. A tap on a usable
 * entry reaches the controller through the button, while OnPointerClick only gives feedback on a
 * locked one.
 */
#include "ui/LevelUI.h"

#include <stdexcept>
#include <string>

#include "frame/PlayerSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/LevelUIController.h"

namespace gy {

namespace {
GameObject* ChildOf(Transform* holder, const char* name) {
    Transform* child = holder ? holder->Find(name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}
void SetShown(GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
}  // namespace

void LevelUI::Awake() {
    levelText = GetComponentInChildren<Text>(true);
    button = GetComponentInChildren<Button>(true);
    Transform* holder = transform().Find("StatusHolder");
    successPanel = ChildOf(holder, "SuccessPanel");
    currentLevelPanel = ChildOf(holder, "CurrentLevelPanel");
    lockedPanel = ChildOf(holder, "LockedPanel");
    if (button) {
        // Reads controller and levelID at the tap, not here, because Setup assigns them after
        // Awake.
        button->onClick.Add([this] {
            if (controller) controller->OnLevelUIClicked(levelID);
        });
    }
}

void LevelUI::Setup(int id, LevelUIController* owner, LevelUIStage stage) {
    GameObject* panel = nullptr;
    switch (stage) {
        case LevelUIStage::Success: panel = successPanel; break;
        case LevelUIStage::CurrentLevel: panel = currentLevelPanel; break;
        case LevelUIStage::Locked: panel = lockedPanel; break;
        // Thrown before any member changes, so a bad stage leaves the entry as it was.
        default: throw std::out_of_range("stage");
    }
    levelID = id;
    controller = owner;
    stage_ = stage;
    // All three go off first, so a repeated Setup can't leave the former stage's panel showing.
    SetShown(successPanel, false);
    SetShown(currentLevelPanel, false);
    SetShown(lockedPanel, false);
    if (levelText) levelText->text = std::to_string(id);
    SetShown(panel, true);
    if (button) button->interactable = stage != LevelUIStage::Locked;
}

void LevelUI::OnPointerClick(const PointerEventData&) {
    if (stage_ != LevelUIStage::Locked) return;  // usable entries answer through their button
    if (PlayerSettings::ReducedMotion()) return;
    // A second tap restarts the feedback from rest instead of stacking wobbles.
    KillTweens(&transform(), true);
    TweenPunchRotation(transform(), {0.0f, 0.0f, kLockedWobbleDegrees}, kLockedFeedbackSeconds);
    // The pop has its own target, the panel's transform, so its tweens are killed apart from the
    // entry's.
    if (lockedPanel) {
        KillTweens(&lockedPanel->transform(), true);
        TweenPunchScale(lockedPanel->transform(), Vec3::one() * 0.2f, kLockedFeedbackSeconds, 6);
    }
}

}  // namespace gy
