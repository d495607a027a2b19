/*
 * Looks areas up in parkingData in both directions, by id and by pointer, and turns trigger events
 * from ParkingArea into calls on one upgrade panel. Without a panel, opening and closing do
 * nothing further.
 */
#include "sales/ParkingAreaManager.h"

#include "ui/IAreaUpgradePrompt.h"
#include "progression/ParkingAreaUtilities.h"
#include "sales/ParkingArea.h"

namespace gy {

// When ParkingArea::Start runs Setup again it reuses the stage stored here, so the restored
// capacity stands.
void ParkingAreaManager::Awake() {
    for (const ParkingAreaData& entry : parkingData) {
        if (entry.TargetRef) entry.TargetRef->Setup(ParkingAreaUtilities::GetParkingCapacityStage(entry.id));
    }
}

IAreaUpgradePrompt* ParkingAreaManager::Prompt() {
    return AreaPromptOrLog(parkingAreaUpgradePrompt, &IUpgradeUI::ParkingAreaPrompt, "ParkingAreaUpgradePrompt");
}

void ParkingAreaManager::OpenPrompt(ParkingArea* targetRef) {
    IAreaUpgradePrompt* prompt = Prompt();
    if (!prompt) return;
    prompt->SetupPrompt(GetID(targetRef), targetRef->LevelID());
    prompt->Open();
}

void ParkingAreaManager::ClosePrompt() {
    if (IAreaUpgradePrompt* prompt = Prompt()) prompt->Close();
}

std::string ParkingAreaManager::GetID(const ParkingArea* targetRef) const {
    return AreaIdOf(parkingData, targetRef);
}

ParkingArea* ParkingAreaManager::GetMachineRef(const std::string& id) const {
    return AreaTargetOf(parkingData, id);
}

}  // namespace gy
