#pragma once

#include <vector>

#include "runner/RunnerLevelIsland.h"

namespace gy {

class CarDropGate;
class CollectableCar;

// A middle island: loose cars whose level is drawn from the level's number, and drop gates that send the
// cars passing them to the level's drop zone.
class MidRunnerLevelIsland : public RunnerLevelIsland {
public:
    // Car levels go no higher than this, whatever the level number (RED).
    static constexpr int kHighestCarLevel = 4;

    std::vector<CollectableCar*> collectableCars;
    std::vector<CarDropGate*> carDropGates;

    using RunnerLevelIsland::Setup;
    void Setup(RunnerLevelGenerator& generator, int levelNumber);
};

}  // namespace gy
