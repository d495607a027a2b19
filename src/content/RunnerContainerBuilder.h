#pragma once

#include "platform/core/Vec3.h"

namespace gy {

class RunnerContainer;
class Transform;

// The runner container beside the factory, fully wired, centred at `position` (world) under `parent`: a
// low platform with a grid of 4 × 4 spots 1 apart on each side, and in front of each grid (towards −z) a
// stand-and-wait pad that gives its side's boxes to the player. The runner's bands end in the left side.
// Fill it at the start of a fresh game, once the scene is awake, with
// `container->StoreNewBoxes(RunnerContainer::kRightSide or 1, type, amount)`; the boxes come from the
// "ResourceItem" template through the scene's ObjectSpawner.
RunnerContainer* BuildRunnerContainer(Transform* parent, Vec3 position);

}  // namespace gy
