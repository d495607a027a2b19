/*
 * Links registered showrooms to their saved progress, the upgrade panel and drop zone lookups.
 * Saved stages are pushed out in Awake; afterwards a showroom's trigger calls OpenPrompt and
 * ClosePrompt, which leave the game as it is when there is no panel.
 */
#include "sales/SaleAreaManager.h"

#include "platform/scene/Transform.h"
#include "production/DropZone.h"
#include "ui/IAreaUpgradePrompt.h"
#include "progression/SaleAreaUtilities.h"
#include "sales/SaleArea.h"
#include "sales/SaleMan.h"

namespace gy {

// May run before or after SaleArea::Awake: SetSpeed reaches SaleMan::SetSellSpeed, which
// subscribes to the drop zone itself if that is still to be done.
void SaleAreaManager::Awake() {
    for (const SaleAreaData& entry : saleData) {
        if (entry.TargetRef) entry.TargetRef->SetSpeed(SaleAreaUtilities::GetSaleSpeedStage(entry.id));
    }
}

IAreaUpgradePrompt* SaleAreaManager::Prompt() {
    return AreaPromptOrLog(saleAreaUpgradePrompt, &IUpgradeUI::SaleAreaPrompt, "SaleAreaUpgradePrompt");
}

void SaleAreaManager::OpenPrompt(SaleArea* targetRef) {
    IAreaUpgradePrompt* prompt = Prompt();
    if (!prompt) return;
    prompt->SetupPrompt(GetID(targetRef), targetRef->LevelId);
    prompt->Open();
}

void SaleAreaManager::ClosePrompt() {
    if (IAreaUpgradePrompt* prompt = Prompt()) prompt->Close();
}

std::string SaleAreaManager::GetID(const SaleArea* targetRef) const {
    return AreaIdOf(saleData, targetRef);
}

SaleArea* SaleAreaManager::GetMachineRef(const std::string& id) const {
    return AreaTargetOf(saleData, id);
}

Transform* SaleAreaManager::GetSaleAreaDropZoneTransform(CargoType type) const {
    for (const SaleAreaData& entry : saleData) {
        // An entry without a drop zone is passed over, so a later showroom of the same colour can
        // still answer.
        if (entry.TargetRef && entry.TargetRef->cargoType == type && entry.TargetRef->dropZone) {
            return &entry.TargetRef->dropZone->transform();
        }
    }
    return nullptr;
}

CargoType SaleAreaManager::GetCargoTypeFromSaleArea(const SaleArea& saleArea) const { return saleArea.cargoType; }

}  // namespace gy
