#pragma once

#include "platform/core/Signal.h"

namespace gy {

class IAreaUpgradePrompt;

// What the UI manager reaches as the upgrade panels: each station's panel is shown and hidden through it.
class IUpgradeUI {
public:
    virtual ~IUpgradeUI() = default;
    virtual void OpenConveyorPrompt() = 0;
    virtual void CloseConveyorPrompt() = 0;
    virtual void OpenNpcFactoryPrompt() = 0;
    virtual void CloseNpcFactoryPrompt() = 0;
    virtual void OpenSaleNpcFactoryPrompt() = 0;
    virtual void CloseSaleNpcFactoryPrompt() = 0;
    virtual void OpenPlayerPrompt() = 0;
    virtual void ClosePlayerPrompt() = 0;
    virtual void OpenSaleAreaPrompt() = 0;
    virtual void CloseSaleAreaPrompt() = 0;
    virtual void OpenParkingAreaUpgradePrompt() = 0;
    virtual void CloseParkingAreaUpgradePrompt() = 0;

    // The panels the stations' managers set up for their target; nullptr when the scene has none.
    virtual IAreaUpgradePrompt* ConveyorPrompt() = 0;
    virtual IAreaUpgradePrompt* ParkingAreaPrompt() = 0;
    virtual IAreaUpgradePrompt* SaleAreaPrompt() = 0;
    virtual IAreaUpgradePrompt* NpcFactoryPrompt() = 0;
    virtual IAreaUpgradePrompt* SaleNpcFactoryPrompt() = 0;

    // The line's panel was closed (the tutorial waits for it).
    Signal<> OnClosedConveyorUpgradePrompt;
};

}  // namespace gy
