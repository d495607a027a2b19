#pragma once

#include <string>

#include "carrying/CargoType.h"
#include "platform/core/Vec3.h"

namespace gy {

class ConveyorMachineManager;
class FactoryArea;
class UnlockableAreaManager;

// The registry ids of one area's things. They name saved keys, so they never change once a game is out.
struct FactoryAreaIds {
    std::string line;      // "Line1" …
    std::string parking;   // "Parking1" …
    std::string showroom;  // "Showroom1" …
    std::string unlock;    // "Area2" …; empty for the area open from the start
    std::string forklifts; // "Forklifts1" …: its production worker factory
    std::string sellers;   // "Sellers1" …: its sale worker factory
};

// One production area of `type` and area `levelId`, laid out from `origin` (world, the middle of its front
// edge) towards +z, kDepth deep and kWidth wide. Front to back: the unlock pad (when `ids.unlock` is set),
// the parking with its expand pads beside the line's exit, the line with its drop zone, machines and upgrade
// point, and the showroom of its colour with its money grid; a spot for each kind of worker factory, and the
// forklifts' loading dock in front of the line's drop zone. Behind
// an unlock pad the area is walled off under a grey cover, and its camera turns to it while the player
// pays; the pad's price level is `unlockLevelId`, the number of areas open before it. The worker stations
// stand in the walled-off part, so nobody hires there before the area opens. Build it inside the scene's
// build batch, after the pools and the managers, and the workers' floor after every area.
FactoryArea* BuildFactoryArea(ConveyorMachineManager& lines, UnlockableAreaManager& unlocks, CargoType type,
                              int levelId, Vec3 origin, const FactoryAreaIds& ids, int unlockLevelId);

namespace factory_area {
inline constexpr float kWidth = 40.0f;
inline constexpr float kDepth = 34.0f;
}  // namespace factory_area

}  // namespace gy
