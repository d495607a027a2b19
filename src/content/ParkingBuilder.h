#pragma once

#include <string>

#include "platform/core/Vec3.h"

namespace gy {

class ParkingArea;
class Transform;

// A parking area at `position` (world): 30 points in rows of three that grow towards -X (9, 15, 21 and
// 30 in use by capacity stage), the outline on the floor whose left edge follows the stage, and the four
// upgrade pads, one beside the end of each stage's rows. It is listed with the scene's ParkingAreaManager
// (made here when the scene has none) under `id`, so build it inside the scene's build batch: the manager
// restores the saved capacity stage when the batch wakes.
ParkingArea* BuildParkingArea(Transform* parent, Vec3 position, const std::string& id, int levelID);

}  // namespace gy
