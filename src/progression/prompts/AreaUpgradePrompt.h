#pragma once

#include <string>

#include "progression/prompts/UpgradePrompt.h"
#include "ui/IAreaUpgradePrompt.h"

namespace gy {

// A prompt for one thing of an area (a line, a parking area, a showroom): set up with the thing's saved id
// and its area level, which picks the price row.
class AreaUpgradePrompt : public UpgradePrompt, public IAreaUpgradePrompt {
public:
    std::string targetId;
    int levelId = 1;

    void SetupPrompt(const std::string& id, int levelId) override;

protected:
    using UpgradePrompt::UpgradePrompt;
    std::string LevelText() const { return std::to_string(levelId); }
};

}  // namespace gy
