/*
 * Connects the showroom panel to the shared upgrade flow, with the salesman's sale speed as its
 * one slot. Stage, price and effect are looked up by targetId and levelId, so the panel holds no
 * stage of its own and shows what SaleAreaUtilities has saved. Opening and closing go through the
 * UI manager's panels and do nothing when there are none.
 */
#include "progression/prompts/SaleAreaUpgradePrompt.h"

#include "progression/SaleAreaData.h"
#include "progression/SaleAreaUtilities.h"
#include "progression/StageIndex.h"
#include "sales/SaleArea.h"
#include "sales/SaleAreaManager.h"
#include "sales/SaleMan.h"
#include "services/AnalyticsManager.h"
#include "ui/IUpgradeUI.h"

namespace gy {

void SaleAreaUpgradePrompt::Open() {
    if (IUpgradeUI* panels = Panels()) panels->OpenSaleAreaPrompt();
}

void SaleAreaUpgradePrompt::Close() {
    if (IUpgradeUI* panels = Panels()) panels->CloseSaleAreaPrompt();
}

int SaleAreaUpgradePrompt::GetSpeedMoney(const std::string& id, int levelId) {
    // Indexed by the current stage, so the entry read is the price of leaving that stage.
    return SaleAreaUtilities::GetSpeedValue(levelId)[StageIndex(SaleAreaUtilities::GetSaleSpeedStage(id))];
}

int SaleAreaUpgradePrompt::Stage(const UpgradeSlot&) const {
    return static_cast<int>(SaleAreaUtilities::GetSaleSpeedStage(targetId));
}

int SaleAreaUpgradePrompt::MaxStage(const UpgradeSlot&) const {
    return SaleAreaData::maxSpeedStage;
}

int SaleAreaUpgradePrompt::Price(const UpgradeSlot&) const {
    return GetSpeedMoney(targetId, levelId);
}

SaleArea* SaleAreaUpgradePrompt::Target() const {
    const SaleAreaManager* manager = SaleAreaManager::Instance();
    return manager ? manager->GetMachineRef(targetId) : nullptr;
}

void SaleAreaUpgradePrompt::Apply(const UpgradeSlot&, int nextStage, bool byAds) {
    const auto stage = static_cast<ConveyorStage>(nextStage);
    AnalyticsManager::LogSaleManUpgradeEvent(LevelText(), "Speed", nextStage, byAds);
    // TryUpgrade has checked HasTarget before it calls Apply, hence no null test on the showroom.
    // One without a salesman still gets its stage saved below.
    if (SaleMan* salesman = Target()->saleMan) salesman->SetSellSpeed(stage);
    SaleAreaUtilities::SetSaleSpeedStage(targetId, stage);
}

}  // namespace gy
