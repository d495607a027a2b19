#pragma once

#include <functional>

#include "progression/FactoryStage.h"

namespace gy {

// What a worker upgrade panel needs of a worker factory: the speed of all its workers, and one more worker
// walking out with its animation.
class IWorkerFactory {
public:
    virtual ~IWorkerFactory() = default;
    virtual void SetSlaveSpeed(FactoryStage stage) = 0;
    // `onSpawned` runs once, when the new worker's animation has ended.
    virtual void SpawnWorker(std::function<void()> onSpawned) = 0;
};

}  // namespace gy
