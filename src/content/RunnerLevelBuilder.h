#pragma once

#include "platform/core/Vec3.h"

namespace gy {

class Player;
class RunnerLevelGeneratorManager;

// The runner mode in the factory scene. The levels stand outside the factory's west wall, each with its
// garage opening through the wall into the aisle; the play area's track runs north up to the yard's south
// wall, so its finish island's drop zone hands its boxes to the runner container at `containerAt` and the
// player comes back into the yard past a fence that is down only during a run. Also gives the player its
// runner parts and the HUD's runner label. Call after the walled floor, the pools, the player and the
// container exist.
RunnerLevelGeneratorManager* BuildRunnerLevels(Player& player, Vec3 containerAt);

}  // namespace gy
