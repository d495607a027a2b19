#pragma once

#include <string>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace gy {

class Transform;
class UnlockableAreaAndTrigger;
class UnlockableAreaManager;

// Where an unlock zone goes, in the area root's local space.
struct UnlockZonePlacement {
    Vec3 padAt;       // the pad the player pays on, in front of the area
    Vec3 areaCentre;  // the middle of the locked area's floor
    Vec2 areaSize;    // its width (x) and depth (z)
    bool withCamera = true;  // a camera that turns to the area while the player pays
    std::string areaName{};  // what the pad's caption names after "UNLOCK" (the area's colour), if anything
};

// One unlock zone under `areaRoot`: the pay pad (a radial fill and the "$" price on the floor, a trigger), the
// optional area camera, and the locked scenery (striped barriers with a wall across the area) under a grey
// cover. It is listed with `manager` under `id`; build it in the same batch as the manager, which restores it
// from the save as the scene wakes.
UnlockableAreaAndTrigger* BuildUnlockZone(UnlockableAreaManager& manager, Transform& areaRoot,
                                          const UnlockZonePlacement& placement, int levelId, const std::string& id);

}  // namespace gy
