#pragma once

namespace gy {

// What the UI manager reaches as the upgrade panel. The upgrade prompts implement it on their panel
// component; until they exist the scene holds a placeholder.
class IUpgradeUI {
public:
    virtual ~IUpgradeUI() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace gy
