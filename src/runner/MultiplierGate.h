#pragma once

#include "runner/BeneficialGate.h"

namespace gy {

// Multiplies the line's car count by `amount` on its first pass.
class MultiplierGate : public BeneficialGate {
public:
    void GoThroughTheGate(CollectableCar* car) override;
};

}  // namespace gy
