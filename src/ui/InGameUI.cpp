/*
 * Finds the HUD's parts by name, wires their presses to handlers and passes the outcome on to the
 * level, game and runner code. Two flags latch: one lets the level start once, the other lets a
 * single scene load through. A part that isn't found stays null and is skipped wherever it would
 * be used. The drag panel closes only once a runner has taken the press.
 */
#include "ui/InGameUI.h"

#include <string>

#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/FillBar.h"
#include "ui/IFtueUI.h"
#include "ui/IRunnerEntry.h"
#include "ui/PointerDownListener.h"
#include "ui/UIManager.h"

namespace gy {

namespace {
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The listener the HUD hears a part's presses through; a part built without one gets one.
PointerDownListener* ListenerOn(GameObject* part) {
    if (!part) return nullptr;
    if (auto* listener = part->GetComponent<PointerDownListener>()) return listener;
    return part->AddComponent<PointerDownListener>();
}
}  // namespace

// Logs a miss by name and returns null, which SetShown, ListenerOn and the checks in Start all
// accept.
GameObject* InGameUI::Part(const char* name) const {
    Transform* found = transform().FindDeep(name);
    if (!found) Log::Debug("{} missing !", name);
    return found ? &found->gameObject() : nullptr;
}

void InGameUI::Start() {
    InGameUIPanel = &gameObject();
    if (GameObject* levelBar = Part("LevelBar")) levelText = levelBar->GetComponentInChildren<Text>(true);
    tapToStartGO = Part("FullscreenTapToStart");
    failPanel = Part("FullscreenFail");
    successPanel = Part("FullscreenSuccess");
    dragToMovePanel = Part("FullscreenDragToMove");
    if (failPanel) tapToRetryBtn = failPanel->GetComponentInChildren<Button>(true);
    if (successPanel) tapToContinueBtn = successPanel->GetComponentInChildren<Button>(true);
    dragToMoveEventTrigger = ListenerOn(dragToMovePanel);
    joystickEventTrigger = ListenerOn(Part("Variable Joystick"));

    if (levelText) levelText->text = "LEVEL " + std::to_string(PlayerPrefKeys::CurrentLevel());
    if (tapToContinueBtn) tapToContinueBtn->onClick.Add([this] { TapToContinue(); });
    if (tapToRetryBtn) tapToRetryBtn->onClick.Add([this] { TapToRetry(); });
    if (joystickEventTrigger) joystickEventTrigger->onPointerDown.Add([this](const PointerEventData&) { TapToStart(); });
    // The overlay lies over the joystick until the level starts, so the first touch only starts it.
    if (PointerDownListener* overlay = ListenerOn(tapToStartGO)) {
        overlay->onPointerDown.Add([this](const PointerEventData&) { TapToStart(); });
    }
    if (dragToMoveEventTrigger) {
        dragToMoveEventTrigger->onPointerDown.Add([this](const PointerEventData&) { DragToMove(); });
    }
    // Hidden only after the lookups and wiring above, so the buttons inside are already connected
    // when a panel opens.
    SetShown(successPanel, false);
    SetShown(failPanel, false);
    SetShown(tapToStartGO, true);
}

// The gy:: prefix is needed because this method's name hides the class FillBar inside InGameUI.
gy::FillBar* InGameUI::FillBar() {
    // Only a hit is cached: after a miss the next call searches again, so a bar activated later is
    // still found.
    if (!fillBar) fillBar = GetComponentInChildren<gy::FillBar>();
    if (!fillBar) Log::Debug("FillBar missing ! Activate UISystems/InGameUI/Fillbar");
    return fillBar;
}

void InGameUI::OpenSuccessPanel() { SetShown(successPanel, true); }
void InGameUI::OpenFailPanel() { SetShown(failPanel, true); }

void InGameUI::OpenDragToMovePanel() {
    SetShown(dragToMovePanel, true);
    if (UIManager* manager = UIManager::Instance()) {
        if (IFtueUI* ftue = manager->FtueUI()) ftue->DragFtue(true);
    }
}

void InGameUI::TapToStart() {
    if (isStarted) return;
    // Set before the signal, so a subscriber that calls TapToStart again returns at once.
    isStarted = true;
    if (OnLevelStart.HasSubscribers()) OnLevelStart.Raise();
    SetShown(tapToStartGO, false);
    // Runs last, so subscribers have been told and the overlay is hidden before the level begins.
    LevelManager::StartLevel();
}

void InGameUI::TapToContinue() { LoadCurrentLevelOnce(); }
void InGameUI::TapToRetry() { LoadCurrentLevelOnce(); }

// Continue and retry share one flag, so pressing one after the other still asks for a single load.
void InGameUI::LoadCurrentLevelOnce() {
    if (isTyringLoadScene) return;
    isTyringLoadScene = true;
    if (GameManager* game = GameManager::Instance()) game->LoadCurrentLevelScene(false);
}

void InGameUI::DragToMove() {
    auto* runner = Engine::Current().FindFirstObjectOfType<IRunnerEntry>();
    // Without a runner in its state the panel stays open, so a later press can try again.
    if (!runner || !runner->IsRunnerState()) return;
    runner->AssignRunnerCamera();
    runner->StartRun();
    if (UIManager* manager = UIManager::Instance()) {
        if (IFtueUI* ftue = manager->FtueUI()) ftue->DragFtue(false);
    }
    SetShown(dragToMovePanel, false);
}

}  // namespace gy
