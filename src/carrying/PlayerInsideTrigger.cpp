/*
 * Times how long the player stays in a trigger zone and signals once the wait is over. The enter
 * and exit callbacks set isPlayerInside and restart the count, Update adds frame time to it and
 * fills the image, and CompleteWait hands over the camera and raises the event. cameraTrigger ties
 * these together: it stops a second completion and tells the exit that there is something to undo.
 */
#include "carrying/PlayerInsideTrigger.h"

#include "carrying/Player.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "ui/CameraPriortyController.h"

namespace gy {

void PlayerInsideTrigger::Awake() {
    if (canColorChange) Setup(targetType);
    SetFill(0.0f);
}

void PlayerInsideTrigger::Setup(CargoType type) {
    if (fillerImage) fillerImage->color = GetColor(type);
    targetType = type;
}

void PlayerInsideTrigger::ResetTimer() {
    playerWaitElapsedTime = 0.0f;
    moneySpendWaitTime = 0.0f;
}

void PlayerInsideTrigger::Update() {
    if (!isActive) return;
    if (!isPlayerInside) {
        SetFill(0.0f);
        playerWaitElapsedTime = 0.0f;
        // Until the player steps in, every frame would only do that again.
        SetUpdateResting(true);
        return;
    }
    // Moving pauses the count without clearing it, so a player who stops again goes on from the
    // same fill.
    if (shouldPlayerStop && Player::IsPlayerMoving()) return;
    // The fill shows the count as it stood before this frame's time.
    SetFill(playerWaitTime > 0.0f ? playerWaitElapsedTime / playerWaitTime : 1.0f);
    playerWaitElapsedTime += Time::deltaTime();
    // With a wait of 2 and frames of 0.5, the fourth frame completes while the fill still shows
    // 0.75.
    if (playerWaitElapsedTime >= playerWaitTime && !cameraTrigger) {
        // Set before CompleteWait, so a listener that disables the zone still gets the camera
        // released.
        cameraTrigger = true;
        CompleteWait();
    }
}

void PlayerInsideTrigger::OnDisable() { ReleaseCamera(); }

void PlayerInsideTrigger::OnTriggerEnter(Collider& other) {
    if (!isActive || !Player::IsPlayerBody(other)) return;
    isPlayerInside = true;
    SetUpdateResting(false);
    SetFill(0.0f);
    cameraTrigger = false;
    ResetTimer();
}

void PlayerInsideTrigger::OnTriggerExit(Collider& other) {
    if (!isActive || !Player::IsPlayerBody(other)) return;
    isPlayerInside = false;
    if (cameraTrigger && OnExitTrigger.HasSubscribers()) OnExitTrigger.Raise();
    // Must come before the flag is cleared, since ReleaseCamera does nothing without it.
    ReleaseCamera();
    cameraTrigger = false;
    ResetTimer();
}

void PlayerInsideTrigger::CompleteWait() {
    if (targetCamera) {
        if (CameraPriortyController* controller = CameraPriortyController::Instance()) controller->AssingNewCamera(targetCamera);
    }
    if (sendEventOnTriggered) {
        Analytics::Current().CustomEvent(eventId + "_CameraSwitched", PlayerPrefKeys::CurrentLevel(), {});
    }
    if (OnEnterTrigger.HasSubscribers()) OnEnterTrigger.Raise();
}

void PlayerInsideTrigger::ReleaseCamera() {
    if (!cameraTrigger || !targetCamera) return;
    if (CameraPriortyController* controller = CameraPriortyController::Instance()) controller->ReleaseNewCamera(targetCamera);
}

void PlayerInsideTrigger::SetFill(float amount) {
    if (fillerImage) fillerImage->fillAmount = amount;
}

}  // namespace gy
