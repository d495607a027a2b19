/*
 * Upgrades a passing car, ignoring null and immediate repeats by pointer comparison.
 */
#include "runner/UpgradeGate.h"

#include "runner/CollectableCar.h"

namespace gy {

void UpgradeGate::GoThroughTheGate(CollectableCar* car) {
    if (!car || car == _lastCar) return;
    _lastCar = car;
    car->UpgradeCar();
}

}  // namespace gy
