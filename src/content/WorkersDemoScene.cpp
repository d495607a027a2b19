/*
 * Builds a scene in which one production area runs on hired workers while the player waits in a
 * corner. The saved hiring stages are raised first, then come the HUD, floor, pools, player and
 * cameras. The container, parking and showroom precede the objects that refer to them: the line
 * receives the parking and showroom, and the two worker factories receive the line, or the parking
 * and showroom. The navigation floor closes the build.
 */
#include "content/WorkersDemoScene.h"

#include "carrying/Player.h"
#include "content/HudBuilder.h"
#include "content/MoneyTemplateBuilder.h"
#include "content/ParkingBuilder.h"
#include "content/PlayerBuilder.h"
#include "content/ProductionLineBuilder.h"
#include "content/RunnerContainerBuilder.h"
#include "content/ShowroomBuilder.h"
#include "content/WorkerFactoryBuilder.h"
#include "content/WorldKit.h"
#include "frame/ObjectPooler.h"
#include "frame/ObjectSpawner.h"
#include "frame/ParticlePooler.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Joystick.h"
#include "production/ConveyorMachineFactory.h"
#include "progression/NPCSlaveUtilities.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "sales/SaleArea.h"

namespace gy {

namespace {

constexpr float kFloorWidth = 34.0f;
constexpr float kFloorLength = 48.0f;
constexpr int kAreaLevel = 1;
// Keys both the saved hiring stage and the factory's entry in its manager; the two uses must agree
// for the stage set here to reach this factory.
constexpr const char* kForkliftsId = "DemoForklifts";
constexpr const char* kSellersId = "DemoSellers";
constexpr Vec3 kPlayerStart{13.0f, 0.0f, -18.0f};  // in a corner, out of every worker's way
constexpr Vec3 kContainerAt{-5.0f, 0.0f, -16.0f};
constexpr Vec3 kLineAt{-7.0f, 0.0f, -2.0f};
constexpr Vec3 kParkingAt{9.5f, 0.0f, -8.0f};
constexpr Vec3 kShowroomAt{0.0f, 0.0f, 8.0f};
constexpr Vec3 kForkliftStation{-13.0f, 0.0f, -8.0f};
constexpr Vec3 kSellerStation{14.5f, 0.0f, -1.0f};

void BuildPools() {
    GameObject::Create("ObjectSpawner")->AddComponent<ObjectSpawner>()->Pools.push_back({"ResourceItem", "ResourceItem"});
    auto* particles = GameObject::Create("ParticlePooler")->AddComponent<ParticlePooler>();
    // Needs an ObjectPooler in the scene by this point, because the result of the search is
    // dereferenced at once.
    MoneyTemplates::AddPools(*Engine::Current().FindFirstObjectOfType<ObjectPooler>(), *particles);
}

// High over the area, so one view shows the forklifts' whole round.
void BuildOverviewCamera() {
    GameObject* rig = GameObject::Create("Overview camera");
    rig->transform().SetPosition({0.0f, 40.0f, -30.0f});
    rig->transform().LookAt({0.0f, 0.0f, -2.0f});
    auto* camera = rig->AddComponent<VirtualCamera>();
    camera->fieldOfView = 55.0f;
    // The camera with the higher priority wins, so this view holds as long as the follow camera
    // stays below 100.
    camera->priority = 100;
}

// Hired to the last stage on a fresh save; what a player changes here is kept.
void HireAllOnFreshSave() {
    // Stage0 is what counts as fresh, so a save that stands at Stage0 is raised to Stage3 whenever
    // the scene is built. Stage1 and Stage2 are left as they are.
    if (NPCSlaveUtilities::GetNPCSlaveCountStage(kForkliftsId) == FactoryStage::Stage0) {
        NPCSlaveUtilities::SetNPCSlaveCountStage(kForkliftsId, FactoryStage::Stage3);
    }
    if (SaleNPCSlaveUtilities::GetNPCSlaveCountStage(kSellersId) == FactoryStage::Stage0) {
        SaleNPCSlaveUtilities::SetNPCSlaveCountStage(kSellersId, FactoryStage::Stage3);
    }
}

void BuildWorkersDemo(Scene&) {
    // Has to come before the factories, whose managers spawn workers from the saved stages as they
    // wake.
    HireAllOnFreshSave();
    BuildHud();
    world_kit::BuildCameraAndLight(Color::Hex(0x8CC8E8));
    world_kit::BuildWalledFloor(kFloorWidth, kFloorLength);
    BuildPools();
    Player* player = BuildPlayer(Engine::Current().FindFirstObjectOfType<Joystick>(), kPlayerStart);
    BuildFollowCamera(*player);
    BuildOverviewCamera();

    BuildRunnerContainer(nullptr, kContainerAt);
    ConveyorMachineManager* lines = BuildConveyorMachineManager(nullptr);
    ParkingArea* parking = BuildParkingArea(nullptr, kParkingAt, "DemoParking", kAreaLevel);
    SaleArea* showroom = BuildShowroom(nullptr, kShowroomAt, CargoType::BLUE, kAreaLevel, "DemoShowroom");
    const ProductionLine line =
        BuildProductionLine(*lines, nullptr, kLineAt, CargoType::BLUE, kAreaLevel, "DemoLine", parking, showroom);

    // The forklifts load behind the container, on the factory side.
    const ProductionWorkerSite site{kForkliftStation, {{-8.0f, 0.0f, -12.0f}, {-5.0f, 0.0f, -12.0f}, {-2.0f, 0.0f, -12.0f}}, {}};
    // The three loading points lie 3 units apart and their boxes are 2.4 wide, which leaves a gap
    // of 0.6 between neighbours. The site's empty colour list makes the forklifts fetch the line's
    // blue.
    BuildNPCFactory(nullptr, *line.factory, site, kAreaLevel, kForkliftsId);
    BuildSaleNPCFactory(nullptr, *parking, *showroom, kSellerStation, kAreaLevel, kSellersId);
    // Same width and length as the walled floor, centred on the origin by default. It stays in
    // this batch with the solid objects above, which the workers' paths must go round.
    BuildWorkerNavFloor(kFloorWidth, kFloorLength);
}

}  // namespace

void RegisterWorkersDemoScene(SceneManager& scenes) { scenes.Register("WorkersDemoScene", BuildWorkersDemo); }

}  // namespace gy
