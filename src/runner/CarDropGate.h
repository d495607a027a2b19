#pragma once

#include "runner/BeneficialGate.h"
#include "runner/DropGateSide.h"

namespace gy {

class CarDropGateAnimator;
class CarDropZone;

// Takes every carried car that passes out of the line and sends it, as a box, to its side of the level's
// car drop zone; the vehicle passes without effect.
class CarDropGate : public BeneficialGate {
public:
    static constexpr float kPointHeight = 1.5f;  // the cars shrink into this point above the gate

    DropGateSide _side = DropGateSide::LEFT;
    CarDropZone* _carDropZone = nullptr;

    void SetDropZone(CarDropZone* dropZone) { _carDropZone = dropZone; }
    CarDropZone* DropZone() const { return _carDropZone; }
    // On the same object, looked up on first use.
    CarDropGateAnimator* GateAnimator();

    void GoThroughTheGate(CollectableCar* car) override;

private:
    CarDropGateAnimator* _gateAnimator = nullptr;
};

}  // namespace gy
