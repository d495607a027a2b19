#pragma once

namespace gy {

class SceneManager;

// "WorkersDemoScene": one factory area run by its workers alone: the cargo container, the line, its
// parking and showroom, and both worker factories hired to their last count stage. The player stands
// aside; forklifts bring boxes to the line and sale workers carry the cars to the showroom.
void RegisterWorkersDemoScene(SceneManager& scenes);

}  // namespace gy
