#include "content/FactoryArea.h"

#include "platform/scene/GameObject.h"
#include "progression/areas/UnlockableTrigger.h"

namespace gy {

UnlockableTrigger* FactoryArea::PendingTrigger() const {
    if (!behindUnlockZone) return nullptr;
    UnlockableTrigger* trigger = unlockTrigger.get();
    // A pad restored as paid off is switched off at once; one paid off now shrinks away inactive.
    if (!trigger || !trigger->isActive || !trigger->gameObject().activeSelf()) return nullptr;
    return trigger;
}

bool FactoryArea::IsOpen() const {
    return PendingTrigger() == nullptr;
}

}  // namespace gy
