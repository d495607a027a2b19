/*
 * Tops the line up through its timed add routine.
 */
#include "runner/MultiplierGate.h"

#include "runner/CollectableCarStackManager.h"

namespace gy {

void MultiplierGate::GoThroughTheGate(CollectableCar* /*car*/) {
    CollectableCarStackManager* stack = CollectableCarStackManager::Instance();
    if (!stack || !TakeFirstPass()) return;
    const int count = stack->CarCount();
    // Four cars at amount 3 queue 4 * 3 - 4 = 8 more.
    stack->AddCarAsync(count * amount - count);
}

}  // namespace gy
