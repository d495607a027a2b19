#pragma once

#include <string>

#include "carrying/CargoType.h"
#include "platform/core/Vec3.h"

namespace gy {

class ConveyorMachineFactory;
class ConveyorMachineManager;
class DropZone;
class ILineIncomeReceiver;
class ParkingArea;
class PathController;
class PlayerInsideTrigger;
class Transform;

// The scene's registry of lines, with the colour material of every cargo kind. Build it and the lines in
// the same scene build: it restores the saved stages of the lines listed when it wakes.
ConveyorMachineManager* BuildConveyorMachineManager(Transform* parent);

struct ProductionLine {
    // The belt runs this far along +X from the first node. Place the parking area beside the exit, not in
    // line with it, so parked cars never stand in the spacing rays of the cars on the belt.
    static constexpr float kLength = 14.0f;

    ConveyorMachineFactory* factory = nullptr;
    PathController* path = nullptr;
    DropZone* dropZone = nullptr;
    PlayerInsideTrigger* upgradePoint = nullptr;
    Vec3 entry;  // first and last belt node, world
    Vec3 exit;
};

// A complete line of `type` for area `levelId` at `position` (world, the first belt node), registered with
// `manager` under `id`: a striped belt along +X with its path nodes, the five machines in order (press,
// wheels, scale-up, paint, wash), its drop zone before the entry, a floating label with speed and income,
// and its stand-and-wait upgrade point. Cars go to `parkingArea` and the line's income stage to `saleArea`
// (either may be null and set later on the factory and path). Uses the "ResourceItem" boxes dropped into
// the zone; registers no templates of its own.
ProductionLine BuildProductionLine(ConveyorMachineManager& manager, Transform* parent, Vec3 position, CargoType type,
                                   int levelId, const std::string& id, ParkingArea* parkingArea,
                                   ILineIncomeReceiver* saleArea);

}  // namespace gy
