/*
 * Fits the shared worker factory prompt to one kind of worker, adding only which panel to open and
 * close.
 */
#pragma once

#include <string_view>

#include "progression/NPCSlaveUtilities.h"
#include "progression/prompts/WorkerFactoryUpgradePrompt.h"

namespace gy {

// Passed as a template argument, so the types, rewards and words are fixed at compile time and no
// instance is needed.
struct ProductionWorkerKind {
    using Utilities = NPCSlaveUtilities;
    using Data = NPCFactoryUpgradeData;
    static constexpr RewardType speedReward = RewardType::RewardNpcSpeed;
    static constexpr RewardType countReward = RewardType::RewardNpcCount;
    static constexpr std::string_view speedWord = "Speed";
    static constexpr std::string_view countWord = "Count";
};

// The panel of a factory of forklift workers.
class NPCFactoryUpgradePrompt : public WorkerFactoryUpgradePrompt<ProductionWorkerKind> {
public:
    void Open() override;
    void Close() override;
};

}  // namespace gy
