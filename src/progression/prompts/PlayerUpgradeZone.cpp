/*
 * Opens the player's upgrade panel when the inside trigger reports an entry and closes it on exit,
 * hiding the spanner in between. The handlers are connected only from OnEnable to OnDisable. The
 * arm animation is separate: the player's prompt runs it after an upgrade.
 */
#include "progression/prompts/PlayerUpgradeZone.h"

#include "carrying/PlayerInsideTrigger.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "ui/IUpgradeUI.h"
#include "ui/UIManager.h"

namespace gy {

namespace {
IUpgradeUI* Panels() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->UpgradeUI() : nullptr;
}
}  // namespace

// The trigger is a child of the zone, so it never outlives these subscriptions.
void PlayerUpgradeZone::OnEnable() {
    if (!playerInsideTrigger) return;
    enterConnection_ = playerInsideTrigger->OnEnterTrigger.Add([this] { OnEnter(); });
    exitConnection_ = playerInsideTrigger->OnExitTrigger.Add([this] { OnExit(); });
}

void PlayerUpgradeZone::OnDisable() {
    if (!playerInsideTrigger) return;
    // Without the removal, enabling the zone again would add a second handler and each entry would
    // be handled twice.
    playerInsideTrigger->OnEnterTrigger.Remove(enterConnection_);
    playerInsideTrigger->OnExitTrigger.Remove(exitConnection_);
}

void PlayerUpgradeZone::OnEnter() {
    if (spanner) spanner->SetActive(false);
    if (IUpgradeUI* panels = Panels()) panels->OpenPlayerPrompt();
}

void PlayerUpgradeZone::OnExit() {
    if (spanner) spanner->SetActive(true);
    if (IUpgradeUI* panels = Panels()) panels->ClosePlayerPrompt();
}

Routine PlayerUpgradeZone::PlayArmAnimation() {
    for (Animator* arm : animators) arm->SetTrigger("Anim");
    // Stopping the routine during this wait leaves "Stop" unsent, so whoever stops it should start
    // a new run, as the prompt does.
    co_await Wait{0.5f};
    for (Animator* arm : animators) arm->SetTrigger("Stop");
}

}  // namespace gy
