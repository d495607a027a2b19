#pragma once

#include "progression/ConveyorStage.h"

namespace gy {

// The showroom a line's income stage feeds: it decides how many money piles one sold car brings.
class ILineIncomeReceiver {
public:
    virtual ~ILineIncomeReceiver() = default;
    virtual void SetIncomeStage(ConveyorStage stage) = 0;
};

}  // namespace gy
