/*
 * Works out whether an area is still locked and keeps its line's machines at rest until it opens.
 * Openness is never stored: it is read from the pad's state on each call, so a pad that is gone,
 * inactive or switched off counts as open.
 */
#include "content/FactoryArea.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "production/ConveyorMachineFactory.h"
#include "production/ProcessMachine.h"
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

void FactoryArea::Start() {
    if (IsOpen()) return;
    SenseBelt(false);
    // Past the check above the pending trigger cannot be null, so there is a pad to connect to.
    unlocked_.Connect(PendingTrigger(), &UnlockableTrigger::OnUnlocked, [this] { SenseBelt(true); });
}

void FactoryArea::SenseBelt(bool on) {
    if (!line) return;
    for (ProcessMachine* machine : line->machines) {
        if (!machine) continue;
        if (auto* sensor = machine->GetComponent<Collider>()) sensor->SetEnabled(on);
        machine->SetIdleMotionResting(!on);
    }
}

}  // namespace gy
