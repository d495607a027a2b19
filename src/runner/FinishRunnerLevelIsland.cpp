#include "runner/FinishRunnerLevelIsland.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "runner/CarDropGate.h"

namespace gy {

void FinishRunnerLevelIsland::Setup(RunnerLevelGenerator& generator) {
    RunnerLevelIsland::Setup(generator);
    if (dropGate) dropGate->SetDropZone(_dropZone);
    // Any further drop gate at the finish (one per band) feeds the same zone.
    std::vector<CarDropGate*> gates;
    gameObject().GetComponentsInChildren(gates, true);
    for (CarDropGate* gate : gates) gate->SetDropZone(_dropZone);
}

}  // namespace gy
