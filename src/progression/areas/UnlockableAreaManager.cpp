#include "progression/areas/UnlockableAreaManager.h"

#include <cmath>

#include "platform/core/Log.h"
#include "progression/UnlockableAreaUtilities.h"
#include "progression/areas/UnlockableAreaAndTrigger.h"

namespace gy {

void UnlockableAreaManager::Awake() {
    for (const UnlockableAreaData& entry : unlockableAreas) {
        if (entry.TargetRef) entry.TargetRef->SetProgression(RestoredProgression(entry.id));
    }
}

float UnlockableAreaManager::RestoredProgression(const std::string& id) {
    // The save is outside input. Any percentage of 100 or more is simply an unlocked area; what is not a
    // percentage at all starts the area over rather than unlocking it for free.
    const float progression = UnlockableAreaUtilities::GetProgression(id);
    if (std::isfinite(progression) && progression >= 0.0f) return progression;
    Log::Warning("UnlockableArea_{}: saved progression {} is not a percentage, the area starts from 0", id, progression);
    return 0.0f;
}

void UnlockableAreaManager::SaveProgression(UnlockableAreaAndTrigger* targetRef, float progression) {
    const std::string id = GetID(targetRef);
    if (!id.empty()) UnlockableAreaUtilities::SetProgression(id, progression);
}

std::string UnlockableAreaManager::GetID(const UnlockableAreaAndTrigger* targetRef) const {
    return AreaIdOf(unlockableAreas, targetRef);
}

UnlockableAreaAndTrigger* UnlockableAreaManager::GetMachineRef(const std::string& id) const {
    return AreaTargetOf(unlockableAreas, id);
}

}  // namespace gy
