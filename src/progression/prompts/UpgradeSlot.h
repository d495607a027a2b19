#pragma once

#include "services/RewardType.h"

namespace gy {

class BetterButton;
class GameObject;
class Text;
class UILevelBar;

// One upgrade a prompt offers: bought with money or with a rewarded video, priced and staged by its prompt.
struct UpgradeSlot {
    explicit UpgradeSlot(RewardType reward) : rewardType(reward) {}

    BetterButton* moneyBtn = nullptr;
    BetterButton* adsBtn = nullptr;
    Text* moneyText = nullptr;         // "$" and the price, or "MAX"
    Text* valueText = nullptr;         // what the next stage gives; the player's slots only
    UILevelBar* levelBar = nullptr;    // the stage pips; not on the player's slots
    GameObject* spinnerBtn = nullptr;  // shown again after a reward
    bool isMax = false;
    // A video may be asked for; cleared while one is asked, set again by every result and every opening.
    bool canAdsClick = true;
    const RewardType rewardType;
};

}  // namespace gy
