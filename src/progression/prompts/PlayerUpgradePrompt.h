#pragma once

#include "platform/routine/Routine.h"
#include "progression/prompts/UpgradePrompt.h"

namespace gy {

// The player's own panel at the upgrade zone: the vehicle's top speed and the stack's capacity. Each
// upgrade plays the vehicle's feedback and the zone's robot arms.
class PlayerUpgradePrompt : public UpgradePrompt {
public:
    PlayerUpgradePrompt() : UpgradePrompt({&speed, &capacity}) {}

    UpgradeSlot speed{RewardType::RewardPlayerSpeed};
    UpgradeSlot capacity{RewardType::RewardPlayerCapacity};

    void SetupPrompt();

    static int GetSpeedMoney();
    static int GetCapacityMoney();
    void SpeedMoneyOnClick() { MoneyOnClick(speed); }
    void CapacityMoneyOnClick() { MoneyOnClick(capacity); }
    void SpeedAdsOnClick() { AdsOnClick(speed); }
    void CapacityAdsOnClick() { AdsOnClick(capacity); }
    void TryUpgradeSpeed(bool useMoney) { TryUpgrade(speed, useMoney); }
    void TryUpgradeCapacity(bool useMoney) { TryUpgrade(capacity, useMoney); }

protected:
    int Stage(const UpgradeSlot& slot) const override;
    int MaxStage(const UpgradeSlot& slot) const override;
    int Price(const UpgradeSlot& slot) const override;
    void Apply(const UpgradeSlot& slot, int nextStage, bool byAds) override;
    void RefreshValues() override;
    void ClosePanel() override;

private:
    void PlayArms();

    Coroutine armAnimation_;
};

}  // namespace gy
