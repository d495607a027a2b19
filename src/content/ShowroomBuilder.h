#pragma once

#include <string>

#include "carrying/CargoType.h"
#include "platform/core/Vec3.h"

namespace gy {

class SaleArea;
class Transform;

// A showroom selling cars of `type` at `position` (world), facing +Z: its floor, the salesman in the
// colour with his speed label, the drop zone for cars at the front, the four-place waiting line filled from
// the "ShowroomCustomer" + colour pool (template and pool made here when missing), the showroom and
// drive-away paths, a 5 × 4 money grid beside it and the sale speed pad. Listed with the scene's
// SaleAreaManager (made when missing) under `id`; build it inside the scene's build batch, after the
// ObjectPooler, ParticlePooler and ConveyorMachineManager, with MoneyTemplates registered.
SaleArea* BuildShowroom(Transform* parent, Vec3 position, CargoType type, int levelId, const std::string& id);

}  // namespace gy
