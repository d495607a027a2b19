#pragma once

#include "runner/BeneficialGate.h"

namespace gy {

// Raises every car that passes by one level (within the played level's limit); the vehicle passes
// without effect, and the same car entering twice in a row counts once.
class UpgradeGate : public BeneficialGate {
public:
    void GoThroughTheGate(CollectableCar* car) override;

private:
    CollectableCar* _lastCar = nullptr;
};

}  // namespace gy
