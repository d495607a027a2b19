#include "content/FactoryAreaBuilder.h"

#include <vector>

#include "carrying/CargoMark.h"
#include "content/FactoryArea.h"
#include "content/ParkingBuilder.h"
#include "content/ProductionLineBuilder.h"
#include "content/ShowroomBuilder.h"
#include "content/UnlockZoneBuilder.h"
#include "content/WorkerFactoryBuilder.h"
#include "platform/scene/GameObject.h"
#include "production/ConveyorMachineFactory.h"
#include "progression/areas/UnlockableAreaAndTrigger.h"
#include "sales/SaleArea.h"

namespace gy {

using namespace factory_area;

namespace {

// In the area's own space: x across the factory, z from its front edge. Every station sits east of the
// aisle along the west wall, and no two stations share a row, so each is reached from the aisle straight
// across.
constexpr Vec3 kUnlockPadAt{-8.0f, 0.0f, 1.2f};
constexpr float kLockedFrom = 4.6f;             // the walled-off part starts behind the pad and its caption
constexpr Vec3 kParkingAt{10.0f, 0.0f, 9.0f};   // beside the line's exit, its expand pads in front (-z)
constexpr Vec3 kLineAt{-10.0f, 0.0f, 15.0f};    // the first belt node; the drop zone stands before it
constexpr Vec3 kShowroomAt{8.0f, 0.0f, 26.0f};  // its drop zone faces the parking, straight ahead
// The workers' factories: the production one beside the line's drop zone, the sale one beside the parking.
constexpr Vec3 kProductionWorkersAt{-13.0f, 0.0f, 21.0f};
constexpr Vec3 kSaleWorkersAt{16.0f, 0.0f, 6.0f};
// The forklifts' loading dock, where this line's boxes come from: a row of pickup points in front of the drop
// zone, east of the aisle, so every area's forklifts load a short drive from their own line.
constexpr Vec3 kDockWest{-13.0f, 0.0f, 8.5f};
constexpr float kDockSpacing = 1.5f;
constexpr int kDockPoints = 3;

std::vector<Vec3> DockPoints(Vec3 origin) {
    std::vector<Vec3> points;
    for (int i = 0; i < kDockPoints; ++i) points.push_back(origin + kDockWest + Vec3{kDockSpacing * static_cast<float>(i), 0.0f, 0.0f});
    return points;
}

}  // namespace

FactoryArea* BuildFactoryArea(ConveyorMachineManager& lines, UnlockableAreaManager& unlocks, CargoType type,
                              int levelId, Vec3 origin, const FactoryAreaIds& ids, int unlockLevelId) {
    GameObject* root = GameObject::Create("Factory area " + std::to_string(levelId));
    root->transform().SetPosition(origin);
    Transform& area = root->transform();
    auto* built = root->AddComponent<FactoryArea>();
    built->cargoType = type;
    built->levelId = levelId;

    built->parking = BuildParkingArea(&area, origin + kParkingAt, ids.parking, levelId);
    built->showroom = BuildShowroom(&area, origin + kShowroomAt, type, levelId, ids.showroom);
    built->line = BuildProductionLine(lines, &area, origin + kLineAt, type, levelId, ids.line, built->parking,
                                      built->showroom)
                      .factory;
    BuildNPCFactory(&area, *built->line, {origin + kProductionWorkersAt, DockPoints(origin), {}}, levelId, ids.forklifts);
    BuildSaleNPCFactory(&area, *built->parking, *built->showroom, origin + kSaleWorkersAt, levelId, ids.sellers);

    if (!ids.unlock.empty()) {
        const float lockedDepth = kDepth - kLockedFrom;
        const UnlockZonePlacement placement{
            kUnlockPadAt, {0.0f, 0.0f, kLockedFrom + lockedDepth * 0.5f}, {kWidth, lockedDepth}, true, GetColorName(type)};
        UnlockableAreaAndTrigger* zone = BuildUnlockZone(unlocks, area, placement, unlockLevelId, ids.unlock);
        built->unlockTrigger = zone->unlockableTrigger;
        built->behindUnlockZone = true;
        built->unlockId = ids.unlock;
        built->unlockLevelId = unlockLevelId;
    }
    return built;
}

}  // namespace gy
