/*
 * Declares the showroom's upgrade panel, a one-slot prompt whose button handlers all forward to
 * the base class with that slot. The base drives each purchase and calls back into the overrides
 * for stage, price and effect.
 */
#pragma once

#include "progression/prompts/AreaUpgradePrompt.h"

namespace gy {

class SaleArea;

// The showroom's panel: its salesman's sale speed.
class SaleAreaUpgradePrompt : public AreaUpgradePrompt {
public:
    // The base is constructed before speed, so only the slot's address may be used there, not its
    // contents.
    SaleAreaUpgradePrompt() : AreaUpgradePrompt({&speed}) {}

    UpgradeSlot speed{RewardType::RewardSaleManSpeed};

    void Open() override;
    void Close() override;

    static int GetSpeedMoney(const std::string& id, int levelId);
    void SpeedMoneyOnClick() { MoneyOnClick(speed); }
    void SpeedAdsOnClick() { AdsOnClick(speed); }
    void TryUpgradeSpeed(bool useMoney) { TryUpgrade(speed, useMoney); }

protected:
    int Stage(const UpgradeSlot& slot) const override;
    int MaxStage(const UpgradeSlot& slot) const override;
    int Price(const UpgradeSlot& slot) const override;
    bool HasTarget() const override { return Target() != nullptr; }
    void Apply(const UpgradeSlot& slot, int nextStage, bool byAds) override;
    void ClosePanel() override { Close(); }

private:
    SaleArea* Target() const;
};

}  // namespace gy
