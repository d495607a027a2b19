/*
 * Gives the shared upgrade prompt its answers for a conveyor line: a slot's stage, last stage and
 * price, and how an upgrade takes effect. Slots are told apart by address, and a slot that is not
 * speed counts as income. Stages are read through the utilities by targetId, while the line itself
 * is found through the manager.
 */
#include "progression/prompts/ConveyorBeltUpgradePrompt.h"

#include "production/ConveyorMachineFactory.h"
#include "production/ConveyorMachineManager.h"
#include "progression/ConveyorBeltUpgradeDat.h"
#include "progression/ConveyorBeltUtilities.h"
#include "progression/StageIndex.h"
#include "services/AnalyticsManager.h"
#include "ui/IUpgradeUI.h"

namespace gy {

void ConveyorBeltUpgradePrompt::Open() {
    if (IUpgradeUI* panels = Panels()) panels->OpenConveyorPrompt();
}

void ConveyorBeltUpgradePrompt::Close() {
    if (IUpgradeUI* panels = Panels()) panels->CloseConveyorPrompt();
}

int ConveyorBeltUpgradePrompt::GetSpeedMoney(const std::string& id, int levelId) {
    // The level picks the row of prices and the id's current stage the entry in it, so the price
    // moves on once Apply has stored a new stage.
    return ConveyorBeltUtilities::GetSpeedValue(
        levelId)[StageIndex(ConveyorBeltUtilities::GetConveyorSpeedStage(id))];
}

int ConveyorBeltUpgradePrompt::GetIncomeMoney(const std::string& id, int levelId) {
    return ConveyorBeltUtilities::GetIncomeValue(
        levelId)[StageIndex(ConveyorBeltUtilities::GetConveyorIncomeStage(id))];
}

int ConveyorBeltUpgradePrompt::Stage(const UpgradeSlot& slot) const {
    return static_cast<int>(&slot == &speed ? ConveyorBeltUtilities::GetConveyorSpeedStage(targetId)
                                            : ConveyorBeltUtilities::GetConveyorIncomeStage(targetId));
}

int ConveyorBeltUpgradePrompt::MaxStage(const UpgradeSlot& slot) const {
    return &slot == &speed ? ConveyorBeltUpgradeDat::maxSpeedStage : ConveyorBeltUpgradeDat::maxIncomeStage;
}

int ConveyorBeltUpgradePrompt::Price(const UpgradeSlot& slot) const {
    return &slot == &speed ? GetSpeedMoney(targetId, levelId) : GetIncomeMoney(targetId, levelId);
}

ConveyorMachineFactory* ConveyorBeltUpgradePrompt::Target() const {
    const ConveyorMachineManager* manager = ConveyorMachineManager::Instance();
    // Null without a manager, which HasTarget reports as having no target.
    return manager ? manager->GetMachineRef(targetId) : nullptr;
}

void ConveyorBeltUpgradePrompt::Apply(const UpgradeSlot& slot, int nextStage, bool byAds) {
    // HasTarget must hold before this call, because the line is used below without a null check.
    ConveyorMachineFactory* line = Target();
    const auto stage = static_cast<ConveyorStage>(nextStage);
    const bool isSpeed = &slot == &speed;
    AnalyticsManager::LogConveyorUpgradeEvent(LevelText(), isSpeed ? "Speed" : "Income", nextStage, byAds);
    if (isSpeed) {
        line->SetSpeed(stage);
    } else {
        line->SetIncome(stage);
    }
    line->SetSettings();
    if (isSpeed) {
        // Stage and price are read back from this stored value; without it the panel would go on
        // offering the same step.
        ConveyorBeltUtilities::SetConveyorSpeedStage(targetId, stage);
    } else {
        ConveyorBeltUtilities::SetConveyorIncomeStage(targetId, stage);
    }
}

}  // namespace gy
