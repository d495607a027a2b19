#include "runner/FinishRunnerLevelIsland.h"

#include "runner/CarDropGate.h"

namespace gy {

void FinishRunnerLevelIsland::Setup(RunnerLevelGenerator& generator) {
    RunnerLevelIsland::Setup(generator);
    if (dropGate) dropGate->SetDropZone(_dropZone);
}

}  // namespace gy
