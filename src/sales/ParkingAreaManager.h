#pragma once

#include <string>
#include <vector>

#include "platform/scene/Singleton.h"
#include "progression/AreaRegistry.h"

namespace gy {

class IAreaUpgradePrompt;
class ParkingArea;

// The scene's parking areas with their saved ids: restores each one's capacity stage when created and opens
// the capacity upgrade panel for the area the player stands at.
class ParkingAreaManager : public Singleton<ParkingAreaManager> {
public:
    using ParkingAreaData = AreaEntry<ParkingArea>;  // id saved as "parking_capacity" + id

    std::vector<ParkingAreaData> parkingData;
    // The UI manager's panel when the scene sets none.
    IAreaUpgradePrompt* parkingAreaUpgradePrompt = nullptr;

    void OpenPrompt(ParkingArea* targetRef);
    void ClosePrompt();
    // Empty when the area is not registered.
    std::string GetID(const ParkingArea* targetRef) const;
    ParkingArea* GetMachineRef(const std::string& id) const;

    void Awake() override;

private:
    IAreaUpgradePrompt* Prompt();
};

}  // namespace gy
