#pragma once

#include "progression/prompts/AreaUpgradePrompt.h"

namespace gy {

class ParkingArea;

// The parking area's panel: its capacity. It closes itself after an upgrade, because the parking's upgrade
// point moves to a new spot.
class ParkingAreaUpgradePrompt : public AreaUpgradePrompt {
public:
    ParkingAreaUpgradePrompt() : AreaUpgradePrompt({&capacity}) {}

    UpgradeSlot capacity{RewardType::RewardParkingAreaCapacity};

    void Open() override;
    void Close() override;

    static int GetCapacityMoney(const std::string& id, int levelId);
    void CapacityMoneyOnClick() { MoneyOnClick(capacity); }
    void CapacityAdsOnClick() { AdsOnClick(capacity); }
    void TryUpgradeCapacity(bool useMoney) { TryUpgrade(capacity, useMoney); }

protected:
    int Stage(const UpgradeSlot& slot) const override;
    int MaxStage(const UpgradeSlot& slot) const override;
    int Price(const UpgradeSlot& slot) const override;
    bool HasTarget() const override { return Target() != nullptr; }
    void Apply(const UpgradeSlot& slot, int nextStage, bool byAds) override;
    void OnUpgraded() override { Close(); }
    void ClosePanel() override { Close(); }

private:
    ParkingArea* Target() const;
};

}  // namespace gy
