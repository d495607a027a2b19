#pragma once

#include "runner/RunnerLevelIsland.h"

namespace gy {

class CarDropGate;
class CarDropZone;

// The last island: drop gates in front of the level's drop zone (dropGate, and one per band if it has more),
// which carries the boxes into the runner containers beside the factory.
class FinishRunnerLevelIsland : public RunnerLevelIsland {
public:
    CarDropZone* _dropZone = nullptr;
    CarDropGate* dropGate = nullptr;

    CarDropZone* DropZone() const { return _dropZone; }
    void Setup(RunnerLevelGenerator& generator) override;
};

}  // namespace gy
