/*
 * Switches the stations' upgrade panels on and off by activating their game objects. Prompts reach
 * it through IUpgradeUI, and activation in turn runs a panel's OnEnable and OnDisable, where it
 * starts and stops listening for money and video results. Two operations do more than switch:
 * opening the player's panel sets it up first, and closing the conveyor's raises a signal.
 */
#include "progression/prompts/UpgradeUI.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "progression/prompts/ConveyorBeltUpgradePrompt.h"
#include "progression/prompts/NPCFactoryUpgradePrompt.h"
#include "progression/prompts/ParkingAreaUpgradePrompt.h"
#include "progression/prompts/PlayerUpgradePrompt.h"
#include "progression/prompts/SaleAreaUpgradePrompt.h"
#include "progression/prompts/SaleNPCFactoryUpgradePrompt.h"

namespace gy {

namespace {
// The name is used only for the log line of a panel that is not set; the request is then dropped.
void Show(Component* panel, bool shown, std::string_view name) {
    if (!panel) {
        Log::Debug("{} missing !", name);
        return;
    }
    panel->gameObject().SetActive(shown);
}
}  // namespace

// Panels not set are skipped without a log line here, unlike in Show.
void UpgradeUI::Awake() {
    for (Component* panel : std::initializer_list<Component*>{
             conveyorBeltUpgradePrompt, npcFactoryUpgradePrompt, saleNpcFactoryUpgradePrompt,
             playerUpgradePrompt, saleAreaUpgradePrompt, parkingAreaUpgradePrompt}) {
        if (panel) panel->gameObject().SetActive(false);
    }
}

void UpgradeUI::OpenConveyorPrompt() {
    Show(conveyorBeltUpgradePrompt, true, "ConveyorBeltUpgradePrompt");
}

void UpgradeUI::CloseConveyorPrompt() {
    Show(conveyorBeltUpgradePrompt, false, "ConveyorBeltUpgradePrompt");
    // Raised on every close request, even if the panel was already hidden or is not set, so
    // listeners must cope with repeats.
    OnClosedConveyorUpgradePrompt.Raise();
}

void UpgradeUI::OpenNpcFactoryPrompt() {
    Show(npcFactoryUpgradePrompt, true, "NPCFactoryUpgradePrompt");
}
void UpgradeUI::CloseNpcFactoryPrompt() {
    Show(npcFactoryUpgradePrompt, false, "NPCFactoryUpgradePrompt");
}

void UpgradeUI::OpenSaleNpcFactoryPrompt() {
    Show(saleNpcFactoryUpgradePrompt, true, "SaleNPCFactoryUpgradePrompt");
}

void UpgradeUI::CloseSaleNpcFactoryPrompt() {
    Show(saleNpcFactoryUpgradePrompt, false, "SaleNPCFactoryUpgradePrompt");
}

void UpgradeUI::OpenPlayerPrompt() {
    // Set up while still hidden, so the panel's data is ready before activation makes it visible.
    if (playerUpgradePrompt) playerUpgradePrompt->SetupPrompt();
    Show(playerUpgradePrompt, true, "PlayerUpgradePrompt");
}

void UpgradeUI::ClosePlayerPrompt() {
    Show(playerUpgradePrompt, false, "PlayerUpgradePrompt");
}
void UpgradeUI::OpenSaleAreaPrompt() {
    Show(saleAreaUpgradePrompt, true, "SaleAreaUpgradePrompt");
}
void UpgradeUI::CloseSaleAreaPrompt() {
    Show(saleAreaUpgradePrompt, false, "SaleAreaUpgradePrompt");
}

void UpgradeUI::OpenParkingAreaUpgradePrompt() {
    Show(parkingAreaUpgradePrompt, true, "ParkingAreaUpgradePrompt");
}

void UpgradeUI::CloseParkingAreaUpgradePrompt() {
    Show(parkingAreaUpgradePrompt, false, "ParkingAreaUpgradePrompt");
}

}  // namespace gy

namespace gy {

// These accessors return nullptr for a panel not set and log nothing. They are defined here
// because converting to the interface needs the complete panel classes, which the header only
// declares.
IAreaUpgradePrompt* UpgradeUI::ConveyorPrompt() {
    return conveyorBeltUpgradePrompt;
}
IAreaUpgradePrompt* UpgradeUI::ParkingAreaPrompt() {
    return parkingAreaUpgradePrompt;
}
IAreaUpgradePrompt* UpgradeUI::SaleAreaPrompt() {
    return saleAreaUpgradePrompt;
}
IAreaUpgradePrompt* UpgradeUI::NpcFactoryPrompt() {
    return npcFactoryUpgradePrompt;
}
IAreaUpgradePrompt* UpgradeUI::SaleNpcFactoryPrompt() {
    return saleNpcFactoryUpgradePrompt;
}

}  // namespace gy
