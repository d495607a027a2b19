#include "runner/MidRunnerLevelIsland.h"

namespace gy {

void MidRunnerLevelIsland::Setup(RunnerLevelGenerator& generator, int /*levelNumber*/) {
    RunnerLevelIsland::Setup(generator);
}

}  // namespace gy
