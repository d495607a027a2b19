#pragma once

#include "carrying/CargoType.h"
#include "platform/core/Vec3.h"

namespace gy {

class DropZone;
class Transform;

// A drop zone, fully wired, standing at `position` (world) under `parent`: a 4 × 4 trigger on the floor
// with its outline in the zone's colour, the wait fill, one colour icon per CargoType and a 3 × 3 grid of
// base spots 1 apart (boxes of the item template are 0.9 wide). Lines and showrooms call SetType on their
// zone when they start; the zone is given `type` here too so that it reads right on its own.
// `takesCars` makes it a showroom zone: it pulls finished cars and passes them on instead of stacking them.
// Needs no templates of its own; the items it receives come from the "ResourceItem" template.
DropZone* BuildDropZone(Transform* parent, Vec3 position, CargoType type, bool takesCars = false);

}  // namespace gy
