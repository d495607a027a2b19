/*
 * Links production worker factories to their ids through npcFactoryData, which the lookups search
 * in both directions. Awake restores the factories from that list, and OpenPrompt uses the id to
 * tell the prompt which factory it is for.
 */
#include "workers/NPCManager.h"

#include "progression/NPCSlaveUtilities.h"
#include "ui/IAreaUpgradePrompt.h"
#include "ui/IUpgradeUI.h"
#include "workers/NPCFactory.h"
#include "workers/WorkerRegistry.h"

namespace gy {

void NPCManager::SetupFactories() { RestoreWorkerFactories<NPCSlaveUtilities>(npcFactoryData); }

GameObject* NPCManager::InstantiateSlave(Vec3 spawnPos, Vec3 startPos, Vec3 endPos) const {
    return InstantiateWorker(slaveTemplate, spawnPos, startPos, endPos);
}

void NPCManager::OpenPrompt(NPCFactory* factory) {
    IAreaUpgradePrompt* prompt = AreaPromptOrLog(npcFactoryUpgradePrompt, &IUpgradeUI::NpcFactoryPrompt, "NPCFactoryUpgradePrompt");
    if (!prompt || !factory) return;
    // The same prompt object serves every factory, so it is set up for this one before each
    // opening.
    prompt->SetupPrompt(GetID(factory), factory->LevelId());
    prompt->Open();
}

// The factory is not needed here, since there is only one prompt to close.
void NPCManager::ClosePrompt(NPCFactory*) {
    if (IAreaUpgradePrompt* prompt = AreaPromptOrLog(npcFactoryUpgradePrompt, &IUpgradeUI::NpcFactoryPrompt, "NPCFactoryUpgradePrompt")) prompt->Close();
}

std::string NPCManager::GetID(const NPCFactory* factory) const { return AreaIdOf(npcFactoryData, factory); }

NPCFactory* NPCManager::GetFactoryRef(const std::string& id) const { return AreaTargetOf(npcFactoryData, id); }

}  // namespace gy
