/*
 * Wires one showroom together in Awake and forwards stages: income goes to the showroom floor,
 * sale speed to the salesman. Trigger events go to SaleAreaManager, looked up at the time of the
 * event.
 */
#include "sales/SaleArea.h"

#include "carrying/PlayerInsideTrigger.h"
#include "sales/SaleAreaManager.h"
#include "sales/SaleMan.h"
#include "sales/ShowroomPlaces.h"

namespace gy {

void SaleArea::Awake() {
    if (upgradeTrigger) {
        upgradeTrigger->OnEnterTrigger.Add([this] {
            if (SaleAreaManager* manager = SaleAreaManager::Instance()) manager->OpenPrompt(this);
        });
        upgradeTrigger->OnExitTrigger.Add([] {
            if (SaleAreaManager* manager = SaleAreaManager::Instance()) manager->ClosePrompt();
        });
    }
    // saleMan must be set, unlike the optional upgrade trigger.
    saleMan->Setup(cargoType);
    if (upgradeTrigger) upgradeTrigger->Setup(cargoType);
}

void SaleArea::SetIncomeStage(ConveyorStage stage) { showroomPlaces->SetIncomeStage(stage); }

void SaleArea::SetSpeed(ConveyorStage stage) { saleMan->SetSellSpeed(stage); }

}  // namespace gy
