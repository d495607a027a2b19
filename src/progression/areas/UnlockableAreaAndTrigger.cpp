/*
 * Links one area's scenery and pad to the manager: a restored percentage goes down to both, and
 * each percentage the pad raises goes up to be saved.
 */
#include "progression/areas/UnlockableAreaAndTrigger.h"

#include "platform/core/Log.h"
#include "progression/areas/UnlockableAreaManager.h"
#include "progression/areas/UnlockableObject.h"
#include "progression/areas/UnlockableTrigger.h"

namespace gy {

void UnlockableAreaAndTrigger::Awake() {
    moneyUpdate_.Connect(unlockableTrigger, &UnlockableTrigger::OnMoneyUpdate,
                         [this](float percent) { SaveProgression(percent); });
}

void UnlockableAreaAndTrigger::SetProgression(float value) {
    // The scenery knows only locked or unlocked, so 99.9 still shows it locked, while the pad gets
    // the exact figure.
    if (unlockableArea) unlockableArea->SpawnUnlocked(value >= 100.0f);
    if (unlockableTrigger) unlockableTrigger->SetProgression(value);
}

void UnlockableAreaAndTrigger::SaveProgression(float progression) {
    UnlockableAreaManager* manager = UnlockableAreaManager::Instance();
    if (!manager) {
        Log::Debug("UnlockableAreaManager missing !");
        return;
    }
    manager->SaveProgression(this, progression);
}

}  // namespace gy
