/*
 * Opens and closes the worker factory panel through the upgrade UI, doing nothing when there is
 * none.
 */
#include "progression/prompts/NPCFactoryUpgradePrompt.h"

#include "ui/IUpgradeUI.h"

namespace gy {

void NPCFactoryUpgradePrompt::Open() {
    if (IUpgradeUI* panels = Panels()) panels->OpenNpcFactoryPrompt();
}

void NPCFactoryUpgradePrompt::Close() {
    if (IUpgradeUI* panels = Panels()) panels->CloseNpcFactoryPrompt();
}

}  // namespace gy
