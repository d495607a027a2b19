/*
 * Declares a prompt with two slots, speed and income. The click and try methods pass their slot to
 * the shared base, and the overrides answer for whichever slot they are handed.
 */
#pragma once

#include "progression/prompts/AreaUpgradePrompt.h"

namespace gy {

class ConveyorMachineFactory;

// The line's panel: its speed (belt, path and machine times) and its income (money piles per car).
class ConveyorBeltUpgradePrompt : public AreaUpgradePrompt {
public:
    // The base constructor runs before the slots are constructed, so it may keep these addresses
    // but must not read through them. The overrides compare against the same addresses to
    // recognise a slot.
    ConveyorBeltUpgradePrompt() : AreaUpgradePrompt({&speed, &income}) {}

    UpgradeSlot speed{RewardType::RewardConveyorSpeed};
    UpgradeSlot income{RewardType::RewardConveyorIncome};

    void Open() override;
    void Close() override;

    static int GetSpeedMoney(const std::string& id, int levelId);
    static int GetIncomeMoney(const std::string& id, int levelId);
    void SpeedMoneyOnClick() { MoneyOnClick(speed); }
    void IncomeMoneyOnClick() { MoneyOnClick(income); }
    void SpeedAdsOnClick() { AdsOnClick(speed); }
    void IncomeAdsOnClick() { AdsOnClick(income); }
    void TryUpgradeSpeed(bool useMoney) { TryUpgrade(speed, useMoney); }
    void TryUpgradeIncome(bool useMoney) { TryUpgrade(income, useMoney); }

protected:
    int Stage(const UpgradeSlot& slot) const override;
    int MaxStage(const UpgradeSlot& slot) const override;
    int Price(const UpgradeSlot& slot) const override;
    // Looks the line up at each call instead of keeping a pointer.
    bool HasTarget() const override { return Target() != nullptr; }
    void Apply(const UpgradeSlot& slot, int nextStage, bool byAds) override;
    void ClosePanel() override { Close(); }

private:
    ConveyorMachineFactory* Target() const;
};

}  // namespace gy
