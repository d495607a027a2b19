/*
 * Declares the component behind IUpgradeUI that keeps one pointer per station panel. Callers open
 * and close panels through the interface, or fetch a panel as an IAreaUpgradePrompt to work with
 * it directly. The player's panel has no such accessor.
 */
#pragma once

#include "platform/scene/Component.h"
#include "ui/IUpgradeUI.h"

namespace gy {

// Forward declarations suffice for the pointers below and keep the panel headers out of files that
// include this one.
class ConveyorBeltUpgradePrompt;
class NPCFactoryUpgradePrompt;
class SaleNPCFactoryUpgradePrompt;
class ParkingAreaUpgradePrompt;
class PlayerUpgradePrompt;
class SaleAreaUpgradePrompt;

// Holds the stations' upgrade panels; all start hidden. A panel not set writes "<name> missing !" when
// asked for.
class UpgradeUI : public Component, public IUpgradeUI {
public:
    // Plain pointers that this class neither creates nor deletes; they must be set before Awake
    // for the panels to start hidden.
    ConveyorBeltUpgradePrompt* conveyorBeltUpgradePrompt = nullptr;
    NPCFactoryUpgradePrompt* npcFactoryUpgradePrompt = nullptr;
    SaleNPCFactoryUpgradePrompt* saleNpcFactoryUpgradePrompt = nullptr;
    PlayerUpgradePrompt* playerUpgradePrompt = nullptr;
    SaleAreaUpgradePrompt* saleAreaUpgradePrompt = nullptr;
    ParkingAreaUpgradePrompt* parkingAreaUpgradePrompt = nullptr;

    void OpenConveyorPrompt() override;
    // Also raises OnClosedConveyorUpgradePrompt.
    void CloseConveyorPrompt() override;
    void OpenNpcFactoryPrompt() override;
    void CloseNpcFactoryPrompt() override;
    void OpenSaleNpcFactoryPrompt() override;
    void CloseSaleNpcFactoryPrompt() override;
    // Sets the player's panel up first.
    void OpenPlayerPrompt() override;
    void ClosePlayerPrompt() override;
    void OpenSaleAreaPrompt() override;
    void CloseSaleAreaPrompt() override;
    void OpenParkingAreaUpgradePrompt() override;
    void CloseParkingAreaUpgradePrompt() override;

    IAreaUpgradePrompt* ConveyorPrompt() override;
    IAreaUpgradePrompt* ParkingAreaPrompt() override;
    IAreaUpgradePrompt* SaleAreaPrompt() override;
    IAreaUpgradePrompt* NpcFactoryPrompt() override;
    IAreaUpgradePrompt* SaleNpcFactoryPrompt() override;

    void Awake() override;
};

}  // namespace gy
