#pragma once

#include <string>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Vec3.h"

namespace gy {

class ConveyorMachineFactory;
class NPCFactory;
class ParkingArea;
class SaleArea;
class SaleNPCFactory;
class Templates;
class Transform;

// Where a production worker factory stands and where its forklifts load.
struct ProductionWorkerSite {
    Vec3 station;  // the hiring pad; workers appear here and the display forklift stands beside it
    // Beside the area's cargo source, each inside a volume that hides the loading forklift; worker n
    // loads at point n modulo their number.
    std::vector<Vec3> pickupPoints;
    // The colours fetched in turn; empty fetches the line's own colour.
    std::vector<CargoType> resourceOrder;
};

// The two forklift templates, "NPCSlave" and "SaleNPCSlave": a low-poly forklift per cargo colour (only
// the worker's own is shown), its load on the forks, a dust trail, a smoke puff when it appears or hides,
// a see-through look for when the player drives into it, and its body on the navigation mesh.
void RegisterWorkerTemplates(Templates& templates);

// The walkable floor the workers drive on, `width` × `length` centred on `centre`, built from the
// scene's solid obstacles when the scene starts, and the marker that makes the crowd steer round the
// player's vehicle. Build it once per scene, with everything solid already placed in the same batch.
void BuildWorkerNavFloor(float width, float length, Vec3 centre = Vec3::zero());

// The production worker factory of `line` (its colour, level and the drop zones its loads go to), listed
// with the scene's NPCManager under `id` (manager and templates made when
// missing). Build it inside the scene's build batch: the manager spawns the saved workers when it wakes.
NPCFactory* BuildNPCFactory(Transform* parent, ConveyorMachineFactory& line, const ProductionWorkerSite& site,
                            int levelId, const std::string& id);

// The sale worker factory serving `showroom` from `parking`, its station at `station` (beside the
// parking); new workers make their first trip to the parking's front points. Listed with the scene's
// SaleNPCManager under `id`; build it in the scene's batch, after the parking and the showroom.
SaleNPCFactory* BuildSaleNPCFactory(Transform* parent, ParkingArea& parking, SaleArea& showroom, Vec3 station,
                                    int levelId, const std::string& id);

}  // namespace gy
