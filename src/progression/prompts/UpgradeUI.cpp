#include "progression/prompts/UpgradeUI.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "progression/prompts/ConveyorBeltUpgradePrompt.h"
#include "progression/prompts/ParkingAreaUpgradePrompt.h"
#include "progression/prompts/PlayerUpgradePrompt.h"
#include "progression/prompts/SaleAreaUpgradePrompt.h"

namespace gy {

namespace {
void Show(Component* panel, bool shown, std::string_view name) {
    if (!panel) {
        Log::Debug("{} missing !", name);
        return;
    }
    panel->gameObject().SetActive(shown);
}
}  // namespace

void UpgradeUI::Awake() {
    for (Component* panel : std::initializer_list<Component*>{conveyorBeltUpgradePrompt, playerUpgradePrompt,
                                                              saleAreaUpgradePrompt, parkingAreaUpgradePrompt}) {
        if (panel) panel->gameObject().SetActive(false);
    }
}

void UpgradeUI::OpenConveyorPrompt() { Show(conveyorBeltUpgradePrompt, true, "ConveyorBeltUpgradePrompt"); }

void UpgradeUI::CloseConveyorPrompt() {
    Show(conveyorBeltUpgradePrompt, false, "ConveyorBeltUpgradePrompt");
    OnClosedConveyorUpgradePrompt.Raise();
}

void UpgradeUI::OpenPlayerPrompt() {
    if (playerUpgradePrompt) playerUpgradePrompt->SetupPrompt();
    Show(playerUpgradePrompt, true, "PlayerUpgradePrompt");
}

void UpgradeUI::ClosePlayerPrompt() { Show(playerUpgradePrompt, false, "PlayerUpgradePrompt"); }
void UpgradeUI::OpenSaleAreaPrompt() { Show(saleAreaUpgradePrompt, true, "SaleAreaUpgradePrompt"); }
void UpgradeUI::CloseSaleAreaPrompt() { Show(saleAreaUpgradePrompt, false, "SaleAreaUpgradePrompt"); }

void UpgradeUI::OpenParkingAreaUpgradePrompt() {
    Show(parkingAreaUpgradePrompt, true, "ParkingAreaUpgradePrompt");
}

void UpgradeUI::CloseParkingAreaUpgradePrompt() {
    Show(parkingAreaUpgradePrompt, false, "ParkingAreaUpgradePrompt");
}

}  // namespace gy

namespace gy {

IAreaUpgradePrompt* UpgradeUI::ConveyorPrompt() { return conveyorBeltUpgradePrompt; }
IAreaUpgradePrompt* UpgradeUI::ParkingAreaPrompt() { return parkingAreaUpgradePrompt; }
IAreaUpgradePrompt* UpgradeUI::SaleAreaPrompt() { return saleAreaUpgradePrompt; }

}  // namespace gy
