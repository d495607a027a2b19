/*
 * Fits the generic worker factory panel to sale workers: SaleWorkerKind supplies the utilities,
 * limits, reward types and analytics words as compile-time members.
 */
#pragma once

#include <string_view>

#include "progression/SaleNPCSlaveUtilities.h"
#include "progression/prompts/WorkerFactoryUpgradePrompt.h"

namespace gy {

struct SaleWorkerKind {
    using Utilities = SaleNPCSlaveUtilities;
    using Data = SaleNPCFactoryUpgradeData;
    // The two reward types must differ, since GiveReward upgrades the first slot whose type
    // matches.
    static constexpr RewardType speedReward = RewardType::RewardSaleNpcSpeed;
    static constexpr RewardType countReward = RewardType::RewardSaleNpcCount;
    static constexpr std::string_view speedWord = "Sale_Speed";
    static constexpr std::string_view countWord = "Sale_Count";
};

// The panel of a factory of sale workers.
class SaleNPCFactoryUpgradePrompt : public WorkerFactoryUpgradePrompt<SaleWorkerKind> {
public:
    void Open() override;
    void Close() override;
};

}  // namespace gy
