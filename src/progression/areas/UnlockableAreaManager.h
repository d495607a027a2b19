#pragma once

#include <string>
#include <vector>

#include "platform/scene/Singleton.h"
#include "progression/AreaRegistry.h"

namespace gy {

class UnlockableAreaAndTrigger;

// The scene's unlockable areas with their saved ids. When created it restores each listed area from its
// saved progression, in list order; payments are saved through it, so an area it does not list saves nothing.
class UnlockableAreaManager : public Singleton<UnlockableAreaManager> {
public:
    // Not the price table of the same name: one listed area, saved as "UnlockableArea_" + id.
    using UnlockableAreaData = AreaEntry<UnlockableAreaAndTrigger>;

    std::vector<UnlockableAreaData> unlockableAreas;

    // Dropped when the area is not listed.
    void SaveProgression(UnlockableAreaAndTrigger* targetRef, float progression);
    // Empty when the area is not listed.
    std::string GetID(const UnlockableAreaAndTrigger* targetRef) const;
    UnlockableAreaAndTrigger* GetMachineRef(const std::string& id) const;

    void Awake() override;

private:
    static float RestoredProgression(const std::string& id);
};

}  // namespace gy
