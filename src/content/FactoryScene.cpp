#include "content/FactoryScene.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "carrying/Player.h"
#include "content/FactoryArea.h"
#include "content/FactoryAreaBuilder.h"
#include "content/FactoryStock.h"
#include "content/HudBuilder.h"
#include "content/MoneyTemplateBuilder.h"
#include "content/PlayerBuilder.h"
#include "content/ProductionLineBuilder.h"
#include "content/PromptBuilder.h"
#include "content/RunnerContainerBuilder.h"
#include "content/RunnerLevelBuilder.h"
#include "content/TutorialBuilder.h"
#include "content/WorkerFactoryBuilder.h"
#include "content/WorkerFloorUpdater.h"
#include "content/WorldKit.h"
#include "frame/ObjectPooler.h"
#include "frame/ObjectSpawner.h"
#include "frame/ParticlePooler.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Joystick.h"
#include "progression/areas/UnlockableAreaManager.h"
#include "ui/CameraPriortyController.h"

namespace gy {

namespace {

using factory_area::kDepth;
using factory_area::kWidth;

constexpr float kFrontYard =
    10.0f;  // before the first area: the runner container and where the player starts
constexpr float kFloorLength = kFrontYard + kDepth * kCargoTypeCount;
constexpr Vec3 kFloorCentre{0.0f, 0.0f, (kDepth * kCargoTypeCount - kFrontYard) * 0.5f};
constexpr Vec3 kPlayerStart{-3.0f, 0.0f, 2.0f};  // between the container's pads and the first area's stations
constexpr Vec3 kContainerAt{-6.0f, 0.0f, -6.0f};  // its pads face the first area
constexpr int kStockPerColour = 40;
// The forklifts load behind the runner container, on the factory side, where the boxes come from: one row
// across the front yard, each area's three points side by side, west to east in area order.
constexpr float kPickupRowZ = -2.0f;
constexpr float kPickupRowWest = -13.5f;
constexpr float kPickupSpacing = 1.5f;
constexpr int kPickupPointsPerArea = 3;

std::vector<Vec3> PickupPointsOfArea(int area) {
    std::vector<Vec3> points;
    for (int i = 0; i < kPickupPointsPerArea; ++i) {
        const float x = kPickupRowWest + kPickupSpacing * static_cast<float>(area * kPickupPointsPerArea + i);
        points.push_back({x, 0.0f, kPickupRowZ});
    }
    return points;
}

void BuildPools() {
    auto* spawner = GameObject::Create("ObjectSpawner")->AddComponent<ObjectSpawner>();
    spawner->Pools.push_back({"ResourceItem", "ResourceItem"});
    auto* particles = GameObject::Create("ParticlePooler")->AddComponent<ParticlePooler>();
    particles->Pools.push_back({"playerspeed", "playerspeed", 2, true});
    particles->Pools.push_back({"playercapacity", "playercapacity", 12, true});
    // The HUD made the scene's object pooler.
    MoneyTemplates::AddPools(*Engine::Current().FindFirstObjectOfType<ObjectPooler>(), *particles);
}

// A test camera high over the middle of the factory that shows all of it at once. It takes over from the
// player's camera when GEARYARD_OVERVIEW is set.
void BuildOverviewCamera() {
    GameObject* rig = GameObject::Create("Overview camera");
    rig->transform().SetPosition(kFloorCentre + Vec3{0.0f, 175.0f, -38.0f});
    rig->transform().LookAt(kFloorCentre + Vec3{0.0f, 0.0f, 2.0f});
    auto* camera = rig->AddComponent<VirtualCamera>();
    camera->fieldOfView = 60.0f;
    camera->priority = 100;
    rig->SetActive(std::getenv("GEARYARD_OVERVIEW") != nullptr);
}

void BuildAreas(FactoryStock& stock) {
    ConveyorMachineManager* lines = BuildConveyorMachineManager(nullptr);
    auto* unlocks = GameObject::Create("UnlockableAreaManager")->AddComponent<UnlockableAreaManager>();
    for (int i = 0; i < kCargoTypeCount; ++i) {
        const std::string number = std::to_string(i + 1);
        // The first area is open from the start; its ids predate the others and stay as they were.
        const FactoryAreaIds ids{"Line" + number,      "Parking" + number,
                                 "Showroom" + number,  i == 0 ? std::string{} : "Area" + number,
                                 "Forklifts" + number, "Sellers" + number};
        const Vec3 origin{0.0f, 0.0f, kDepth * static_cast<float>(i)};
        stock.areas.push_back(BuildFactoryArea(*lines, *unlocks, static_cast<CargoType>(i), i + 1, origin, ids, i,
                                               PickupPointsOfArea(i)));
    }
}

}  // namespace

void BuildFactoryScene(Scene&) {
    BuildHud();
    world_kit::BuildCameraAndLight(Color::Hex(0x8CC8E8));
    world_kit::BuildWalledFloor(kWidth, kFloorLength, kFloorCentre);
    BuildPools();

    Player* player = BuildPlayer(Engine::Current().FindFirstObjectOfType<Joystick>(), kPlayerStart);
    BuildFollowCamera(*player);
    auto* cameras = GameObject::Create("CameraPriortyController")->AddComponent<CameraPriortyController>();
    cameras->playerCam = Engine::Current().FindFirstObjectOfType<VirtualCamera>();
    BuildOverviewCamera();

    auto* stock = GameObject::Create("Factory stock")->AddComponent<FactoryStock>();
    stock->container = BuildRunnerContainer(nullptr, kContainerAt);
    BuildRunnerLevels(*player, kContainerAt);
    stock->amount = kStockPerColour;
    BuildAreas(*stock);
    // Beside the start, towards the container, so the first thing the player passes is its own upgrade.
    BuildPlayerUpgradeZone(kPlayerStart + Vec3{3.5f, 0.0f, -3.5f});
    BuildWorkerNavFloor(kWidth, kFloorLength, kFloorCentre);
    GameObject::Create("Worker floor updater")->AddComponent<WorkerFloorUpdater>()->areas = stock->areas;
    BuildTutorial(stock->areas, stock->container);
}

}  // namespace gy
