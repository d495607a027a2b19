#pragma once

#include <string>

#include "ui/IAreaUpgradePrompt.h"

namespace gy::test {

// Stands in for the upgrade panels, which are not part of the sales code: records what it was asked.
class RecordingPrompt : public IAreaUpgradePrompt {
public:
    void SetupPrompt(const std::string& id, int levelId) override {
        targetId = id;
        level = levelId;
    }
    void Open() override { ++opened; }
    void Close() override { ++closed; }

    std::string targetId;
    int level = 0;
    int opened = 0;
    int closed = 0;
};

}  // namespace gy::test
