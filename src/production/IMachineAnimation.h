#pragma once

#include "carrying/CargoType.h"

namespace gy {

// The motion of one machine, found on the machine's own object. Implementations build their motion once
// and replay it from the start on every call.
class IMachineAnimation {
public:
    virtual ~IMachineAnimation() = default;
    // Plays the machine's motion once.
    virtual void DoAnimation() = 0;
    // Recolours the machine for the line's colour.
    virtual void Setup(CargoType type) = 0;
};

}  // namespace gy
