#pragma once

#include <string>

namespace gy {

// The upgrade panel a station opens while the player stands at its upgrade point: it is told which thing
// (by its saved id) and which area level it prices, then shown. The line, parking and showroom managers hold one.
class IAreaUpgradePrompt {
public:
    virtual ~IAreaUpgradePrompt() = default;
    virtual void SetupPrompt(const std::string& id, int levelId) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace gy
