/*
 * Prepares an island by giving each of its cars a random level and pointing its gates at the
 * generator's current drop zone.
 */
#include "runner/MidRunnerLevelIsland.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "runner/CarDropGate.h"
#include "runner/CollectableCar.h"
#include "runner/RunnerLevelGenerator.h"

namespace gy {

void MidRunnerLevelIsland::Setup(RunnerLevelGenerator& generator, int levelNumber) {
    RunnerLevelIsland::Setup(generator);
    // Level number 9 is held to 4 and a negative one to 0, so the range stays valid.
    const int highest = std::clamp(levelNumber, 0, kHighestCarLevel);
    for (CollectableCar* car : collectableCars) {
        if (car) car->SetCarLevel(Random::Range(0, highest + 1));
    }
    for (CarDropGate* gate : carDropGates) {
        if (gate) gate->SetDropZone(generator.CurrentCarDropZone());
    }
}

}  // namespace gy
