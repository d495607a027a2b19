/*
 * Looks after the factories listed in npcFactoryData: their saved workers are restored on Awake,
 * so the list has to be filled before then. Ids and factory pointers are looked up in the same
 * list, and new workers come from the slaveTemplate name.
 */
#include "workers/SaleNPCManager.h"

#include "progression/SaleNPCSlaveUtilities.h"
#include "ui/IAreaUpgradePrompt.h"
#include "ui/IUpgradeUI.h"
#include "sales/SaleArea.h"
#include "workers/SaleNPCFactory.h"
#include "workers/WorkerRegistry.h"

namespace gy {

void SaleNPCManager::SetupFactories() { RestoreWorkerFactories<SaleNPCSlaveUtilities>(npcFactoryData); }

GameObject* SaleNPCManager::InstantiateSlave(Vec3 spawnPos, Vec3 startPos, Vec3 endPos) const {
    return InstantiateWorker(slaveTemplate, spawnPos, startPos, endPos);
}

void SaleNPCManager::OpenPrompt(SaleNPCFactory* factory) {
    IAreaUpgradePrompt* prompt = AreaPromptOrLog(saleNPCFactoryUpgradePrompt, &IUpgradeUI::SaleNpcFactoryPrompt, "SaleNPCFactoryUpgradePrompt");
    if (!prompt || !factory) return;
    // The prompt learns its factory's id and level before it opens. A factory missing from the
    // list has an empty id, which is passed on as it is.
    prompt->SetupPrompt(GetID(factory), factory->LevelId());
    prompt->Open();
}

void SaleNPCManager::ClosePrompt(SaleNPCFactory*) {
    if (IAreaUpgradePrompt* prompt = AreaPromptOrLog(saleNPCFactoryUpgradePrompt, &IUpgradeUI::SaleNpcFactoryPrompt, "SaleNPCFactoryUpgradePrompt")) {
        prompt->Close();
    }
}

std::string SaleNPCManager::GetID(const SaleNPCFactory* factory) const { return AreaIdOf(npcFactoryData, factory); }

SaleNPCFactory* SaleNPCManager::GetFactoryRef(const std::string& id) const { return AreaTargetOf(npcFactoryData, id); }

CargoType SaleNPCManager::GetCargoTypeFromSaleArea(const SaleArea& saleArea) const { return saleArea.cargoType; }

}  // namespace gy
