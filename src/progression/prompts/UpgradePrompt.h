#pragma once

#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/services/AdsService.h"
#include "progression/prompts/UpgradeSlot.h"
#include "services/RewardType.h"

namespace gy {

class BetterButton;
class IUpgradeUI;

// What every upgrade panel does with its slots: labels from the saved stages, buttons usable only when the
// player can pay and below the last stage, one upgrade per money press or per finished rewarded video of the
// slot's own type. A prompt says where a slot's stage, price and effect come from.
class UpgradePrompt : public Component {
public:
    // Raised with the price after every upgrade paid with money, from whichever panel; videos raise nothing.
    static inline Signal<int> OnMoneyUpgrade;

    BetterButton* closeBtn = nullptr;

    void RefreshText();
    void OnPlayerMoneyUpdate(int newMoney, bool isSpend);
    void GiveReward(RewardedResult result, RewardType rewardType);

    void MoneyOnClick(UpgradeSlot& slot);
    void AdsOnClick(UpgradeSlot& slot);
    // One upgrade of the slot, paid with money or already paid by a video.
    void TryUpgrade(UpgradeSlot& slot, bool useMoney);
    void CheckStage(UpgradeSlot& slot);

    // The first money button the player can press now, or nullptr: what an autopilot taps to buy.
    BetterButton* BuyableMoneyButton();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit UpgradePrompt(std::vector<UpgradeSlot*> slots) : slots_(std::move(slots)) {}

    virtual int Stage(const UpgradeSlot& slot) const = 0;
    virtual int MaxStage(const UpgradeSlot& slot) const = 0;
    virtual int Price(const UpgradeSlot& slot) const = 0;
    // A slot that cannot be bought for now, whatever the money: its buttons are shut as at the last stage.
    virtual bool IsClosed(const UpgradeSlot&) const { return false; }
    // The thing to upgrade still exists; a prompt for an unknown id only refreshes its labels.
    virtual bool HasTarget() const { return true; }
    // Reports the upgrade, applies it to the thing and saves the new stage.
    virtual void Apply(const UpgradeSlot& slot, int nextStage, bool byAds) = 0;
    // After a successful upgrade, once the labels are up to date.
    virtual void OnUpgraded() {}
    // Labels beyond the price and the pips.
    virtual void RefreshValues() {}
    virtual void ClosePanel() = 0;

    // Clears the overlay of every advertisement button, as a panel set up for a new target does.
    void ClearAdsOverlays();
    // The UI manager's upgrade panels; logs "UpgradeUI missing !" when there are none.
    static IUpgradeUI* Panels();

private:
    void RefreshButtons(UpgradeSlot& slot);

    std::vector<UpgradeSlot*> slots_;
    SignalConnection moneyConnection_ = 0;
    SignalConnection rewardConnection_ = 0;
    bool rewardSubscribed_ = false;
};

}  // namespace gy
