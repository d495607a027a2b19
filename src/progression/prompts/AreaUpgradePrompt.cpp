/*
 * Binds the prompt to one id and level before refreshing it, since derived prompts look up stage
 * and price by them.
 */
#include "progression/prompts/AreaUpgradePrompt.h"

#include "frame/GameEconomy.h"

namespace gy {

void AreaUpgradePrompt::SetupPrompt(const std::string& id, int level) {
    ClearAdsOverlays();
    targetId = id;
    levelId = level;
    RefreshText();
    OnPlayerMoneyUpdate(GameEconomy::PlayerMoney(), false);
}

}  // namespace gy
