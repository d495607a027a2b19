/*
 * Answers the shared upgrade prompt for a parking area. There is a single slot, capacity, so the
 * slot arguments are ignored. The stage stored under targetId decides the price, and an upgrade
 * changes the area found through the manager before storing the new stage.
 */
#include "progression/prompts/ParkingAreaUpgradePrompt.h"

#include "progression/ParkingAreaData.h"
#include "progression/ParkingAreaUtilities.h"
#include "progression/StageIndex.h"
#include "sales/ParkingArea.h"
#include "sales/ParkingAreaManager.h"
#include "services/AnalyticsManager.h"
#include "ui/IUpgradeUI.h"

namespace gy {

void ParkingAreaUpgradePrompt::Open() {
    if (IUpgradeUI* panels = Panels()) panels->OpenParkingAreaUpgradePrompt();
}

void ParkingAreaUpgradePrompt::Close() {
    if (IUpgradeUI* panels = Panels()) panels->CloseParkingAreaUpgradePrompt();
}

int ParkingAreaUpgradePrompt::GetCapacityMoney(const std::string& id, int levelId) {
    // The level picks the row and the id's current stage the entry, so at a new stage the next
    // price is read.
    return ParkingAreaUtilities::GetCapacityValue(
        levelId)[StageIndex(ParkingAreaUtilities::GetParkingCapacityStage(id))];
}

int ParkingAreaUpgradePrompt::Stage(const UpgradeSlot&) const {
    return static_cast<int>(ParkingAreaUtilities::GetParkingCapacityStage(targetId));
}

int ParkingAreaUpgradePrompt::MaxStage(const UpgradeSlot&) const {
    return ParkingAreaData::maxCapacityStage;
}

int ParkingAreaUpgradePrompt::Price(const UpgradeSlot&) const {
    return GetCapacityMoney(targetId, levelId);
}

ParkingArea* ParkingAreaUpgradePrompt::Target() const {
    const ParkingAreaManager* manager = ParkingAreaManager::Instance();
    return manager ? manager->GetMachineRef(targetId) : nullptr;
}

// Reported with the type word "Speed", as the dashboards have always read it.
void ParkingAreaUpgradePrompt::Apply(const UpgradeSlot&, int nextStage, bool byAds) {
    // Parking capacity shares its stage type with the conveyor lines.
    const auto stage = static_cast<ConveyorStage>(nextStage);
    AnalyticsManager::LogParkingUpgradeEvent(LevelText(), "Speed", nextStage, byAds);
    // Needs HasTarget to be true, as the result of Target is used unchecked.
    Target()->SetNewStage(stage);
    // Stage and price read this value back, so it has to follow the change to the area.
    ParkingAreaUtilities::SetParkingCapacityStage(targetId, stage);
}

}  // namespace gy
