/*
 * Shows and hides the sale workers' factory panel through the UI manager's panels; the template
 * base does the rest.
 */
#include "progression/prompts/SaleNPCFactoryUpgradePrompt.h"

#include "ui/IUpgradeUI.h"

namespace gy {

void SaleNPCFactoryUpgradePrompt::Open() {
    if (IUpgradeUI* panels = Panels()) panels->OpenSaleNpcFactoryPrompt();
}

void SaleNPCFactoryUpgradePrompt::Close() {
    if (IUpgradeUI* panels = Panels()) panels->CloseSaleNpcFactoryPrompt();
}

}  // namespace gy
