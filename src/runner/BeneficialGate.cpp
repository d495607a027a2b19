#include "runner/BeneficialGate.h"

#include "platform/physics/Collider.h"

namespace gy {

void BeneficialGate::GoThroughTheGate(CollectableCar* /*car*/) {}

bool BeneficialGate::TakeFirstPass() {
    // The vehicle and its cars may all enter within one physics step: the switched-off collider tells.
    if (!gateCollider || !gateCollider->enabled()) return false;
    gateCollider->SetEnabled(false);
    return true;
}

}  // namespace gy
