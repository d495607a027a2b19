#include "runner/FinishRunnerLevelIsland.h"

namespace gy {

void FinishRunnerLevelIsland::Setup(RunnerLevelGenerator& generator) { RunnerLevelIsland::Setup(generator); }

}  // namespace gy
