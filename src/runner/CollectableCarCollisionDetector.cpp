/*
 * Handles what happens when a carried car's trigger meets something, passing the result to the
 * line's manager or to a gate. One contact runs through three tests in a fixed order: loose car,
 * obstacle, gate.
 */
#include "runner/CollectableCarCollisionDetector.h"

#include "frame/HapticManager.h"
#include "platform/scene/GameObject.h"
#include "runner/BeneficialGate.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/ColliderBody.h"
#include "runner/RunnerTrack.h"

namespace gy {

CollectableCar* CollectableCarCollisionDetector::Car() {
    if (!_collectableCar) _collectableCar = GetComponent<CollectableCar>();
    return _collectableCar;
}

void CollectableCarCollisionDetector::OnTriggerEnter(Collider& other) {
    CollectableCar* car = Car();
    CollectableCarStackManager* stack = CollectableCarStackManager::Instance();
    if (!car || !stack) return;
    // The components are looked up on the contact's carrying body, so a hit on a child collider
    // still finds them.
    GameObject& body = BodyOf(other);
    // Each test asks again whether this car is carried: the one before may have knocked it off.
    if (auto* loose = body.GetComponent<CollectableCar>();
        loose && !loose->BeingCarried() && car->BeingCarried()) {
        HapticManager::Haptic(HapticType::SoftImpact);
        stack->CollectCar(loose);
    }
    if (car->BeingCarried() && RunnerTrack::HitObstacle(other)) {
        HapticManager::Haptic(HapticType::RigidImpact);
        // The stored index is the car's place in the line: a hit on car 3 of 5 knocks off 5, 4 and
        // 3.
        stack->RemoveAtFromLastIndexOfList(car->StackIndex());
    }
    if (auto* gate = body.GetComponent<BeneficialGate>(); gate && car->BeingCarried()) {
        HapticManager::Haptic(HapticType::LightImpact);
        gate->GoThroughTheGate(car);
    }
}

}  // namespace gy
