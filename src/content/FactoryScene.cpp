#include "content/FactoryScene.h"

#include <cstdlib>

#include "carrying/Player.h"
#include "content/FactoryStock.h"
#include "content/HudBuilder.h"
#include "content/MoneyTemplateBuilder.h"
#include "content/ParkingBuilder.h"
#include "content/PlayerBuilder.h"
#include "content/ProductionLineBuilder.h"
#include "content/RunnerContainerBuilder.h"
#include "content/ShowroomBuilder.h"
#include "content/WorldKit.h"
#include "frame/ObjectPooler.h"
#include "frame/ObjectSpawner.h"
#include "frame/ParticlePooler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Joystick.h"
#include "production/ConveyorMachineFactory.h"
#include "sales/SaleArea.h"

namespace gy {

namespace {

constexpr float kFloorWidth = 34.0f;
constexpr float kFloorLength = 48.0f;
constexpr int kAreaLevel = 1;
constexpr Vec3 kPlayerStart{0.0f, 0.0f, -9.0f};  // on the factory side of the container, its pads in reach
constexpr Vec3 kContainerAt{-9.0f, 0.0f, -14.0f};
constexpr Vec3 kLineAt{-10.0f, 0.0f, -2.0f};  // the first belt node; the belt runs along +X
constexpr Vec3 kParkingAt{10.0f, 0.0f, -8.0f};
constexpr Vec3 kShowroomAt{2.0f, 0.0f, 12.0f};

void BuildPools() {
    auto* spawner = GameObject::Create("ObjectSpawner")->AddComponent<ObjectSpawner>();
    spawner->Pools.push_back({"ResourceItem", "ResourceItem"});
    auto* particles = GameObject::Create("ParticlePooler")->AddComponent<ParticlePooler>();
    particles->Pools.push_back({"playerspeed", "playerspeed", 2, true});
    particles->Pools.push_back({"playercapacity", "playercapacity", 12, true});
    // The HUD made the scene's object pooler.
    MoneyTemplates::AddPools(*Engine::Current().FindFirstObjectOfType<ObjectPooler>(), *particles);
}

// A test camera high over the middle of the area, for looking at the whole factory at once. It takes over
// from the player's camera when GEARYARD_OVERVIEW is set.
void BuildOverviewCamera() {
    GameObject* rig = GameObject::Create("Overview camera");
    rig->transform().SetPosition({0.0f, 38.0f, -24.0f});
    rig->transform().LookAt({0.0f, 0.0f, -1.0f});
    auto* camera = rig->AddComponent<VirtualCamera>();
    camera->fieldOfView = 55.0f;
    camera->priority = 100;
    rig->SetActive(std::getenv("GEARYARD_OVERVIEW") != nullptr);
}

}  // namespace

void BuildFactoryScene(Scene&) {
    BuildHud();
    world_kit::BuildCameraAndLight(Color::Hex(0x8CC8E8));
    world_kit::BuildWalledFloor(kFloorWidth, kFloorLength);
    BuildPools();

    Player* player = BuildPlayer(Engine::Current().FindFirstObjectOfType<Joystick>(), kPlayerStart);
    BuildFollowCamera(*player);
    BuildOverviewCamera();

    RunnerContainer* container = BuildRunnerContainer(nullptr, kContainerAt);
    auto* stock = GameObject::Create("Factory stock")->AddComponent<FactoryStock>();
    stock->container = container;

    ConveyorMachineManager* lines = BuildConveyorMachineManager(nullptr);
    ParkingArea* parking = BuildParkingArea(nullptr, kParkingAt, "Parking1", kAreaLevel);
    SaleArea* showroom = BuildShowroom(nullptr, kShowroomAt, CargoType::BLUE, kAreaLevel, "Showroom1");
    BuildProductionLine(*lines, nullptr, kLineAt, CargoType::BLUE, kAreaLevel, "Line1", parking, showroom);
}

}  // namespace gy
