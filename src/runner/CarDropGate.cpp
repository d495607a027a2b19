/*
 * Passes a carried car on to the drop zone and squeezes the gate's arms. It never calls
 * TakeFirstPass, so the collider stays on and each following car is handled too.
 */
#include "runner/CarDropGate.h"

#include "platform/scene/GameObject.h"
#include "runner/CarDropGateAnimator.h"
#include "runner/CollectableCar.h"

namespace gy {

CarDropGateAnimator* CarDropGate::GateAnimator() {
    if (!_gateAnimator) _gateAnimator = GetComponent<CarDropGateAnimator>();
    return _gateAnimator;
}

void CarDropGate::GoThroughTheGate(CollectableCar* car) {
    if (!car) return;
    car->SetCollectedByRecycleZone(_carDropZone, _side, transform().position() + Vec3::up() * kPointHeight);
    if (CarDropGateAnimator* animator = GateAnimator()) animator->SmashAnim();
}

}  // namespace gy
