/*
 * Ties a production line together: it opens and closes the manager's prompt as the player enters
 * and leaves, and hands the cargo type to the drop zone and machines. SetSpeed and SetIncome store
 * a stage, then SetSettings pushes both stages to the machines, path, sale area and ratio text.
 */
#include "production/ConveyorMachineFactory.h"

#include "carrying/PlayerInsideTrigger.h"
#include "platform/core/Log.h"
#include "production/ConveyorMachineManager.h"
#include "production/DropZone.h"
#include "production/ILineIncomeReceiver.h"
#include "production/PathController.h"
#include "production/ProcessMachine.h"
#include "production/WorldCanvasRatioText.h"
#include "progression/ConveyorBeltUpgradeDat.h"
#include "progression/ConveyorBeltUtilities.h"
#include "progression/StageIndex.h"

namespace gy {

namespace {
// The base price row has one entry per area level; levels outside 1 … 4 price as level 5, like every row.
std::size_t BasePriceIndex(int levelId) { return levelId >= 1 && levelId <= 4 ? static_cast<std::size_t>(levelId - 1) : 4; }

ConveyorMachineManager* Manager() {
    ConveyorMachineManager* manager = ConveyorMachineManager::Instance();
    if (!manager) Log::Debug("ConveyorMachineManager missing !");
    return manager;
}
}  // namespace

void ConveyorMachineFactory::Start() {
    if (playerInsideTrigger) {
        // Remembered apart from the public field, so OnDestroy removes the handlers from the
        // trigger that got them even if the field has changed since.
        subscribedTrigger = playerInsideTrigger;
        enterConnection = playerInsideTrigger->OnEnterTrigger.Add([this] {
            // The manager is looked up when the trigger fires, not at Start, so it may appear
            // later than this line.
            if (ConveyorMachineManager* manager = Manager()) manager->OpenPrompt(this);
        });
        exitConnection = playerInsideTrigger->OnExitTrigger.Add([] {
            if (ConveyorMachineManager* manager = Manager()) manager->ClosePrompt();
        });
    }
    if (dropZone) dropZone->SetType(cargoType);
    for (ProcessMachine* machine : machines) {
        if (machine) machine->SetCargoType(cargoType);
    }
}

void ConveyorMachineFactory::OnDestroy() {
    // The enter handler captures this, so it must not stay on the trigger after the line is
    // destroyed. If Start found no trigger, there is nothing to remove.
    if (PlayerInsideTrigger* trigger = subscribedTrigger.get()) {
        trigger->OnEnterTrigger.Remove(enterConnection);
        trigger->OnExitTrigger.Remove(exitConnection);
    }
}

void ConveyorMachineFactory::SetSpeed(ConveyorStage stage) {
    speedStage = stage;
    SetSettings();
}

void ConveyorMachineFactory::SetIncome(ConveyorStage stage) {
    incomeStage = stage;
    SetSettings();
}

// Applies both stages each time, whichever one changed; parts that are not assigned are skipped.
void ConveyorMachineFactory::SetSettings() {
    const float holdTime = ConveyorBeltUpgradeDat::processingMachineSpeed[StageIndex(speedStage)];
    for (ProcessMachine* machine : machines) {
        if (machine) machine->SetAnimationTime(holdTime);
    }
    if (pathController) pathController->SetSpeedStage(speedStage);
    if (saleArea) saleArea->SetIncomeStage(incomeStage);
    if (worldCanvasRatioText) {
        worldCanvasRatioText->SetSpeedStage(speedStage);
        worldCanvasRatioText->SetIncomeStage(PricePerCar(), incomeStage);
    }
}

// Base price of the area level times the amount for the income stage. Level 3 reads price entry 2,
// while level 7 reads entry 4; the amount lookup gets the level unchanged.
int ConveyorMachineFactory::PricePerCar() const {
    const int basePrice = ConveyorBeltUpgradeDat::moneyBasePrice[BasePriceIndex(levelId)];
    return basePrice * ConveyorBeltUtilities::GetSpawnAmountValue(levelId)[StageIndex(incomeStage)];
}

}  // namespace gy
