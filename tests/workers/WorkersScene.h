#pragma once

#include <functional>
#include <string>
#include <vector>

#include "carrying/Player.h"
#include "carrying/ResourceItem.h"
#include "content/Game.h"
#include "content/HudBuilder.h"
#include "content/MoneyTemplateBuilder.h"
#include "content/ParkingBuilder.h"
#include "content/PlayerBuilder.h"
#include "content/ProductionLineBuilder.h"
#include "content/ShowroomBuilder.h"
#include "content/WorkerFactoryBuilder.h"
#include "content/WorldKit.h"
#include "frame/ObjectPooler.h"
#include "frame/ObjectSpawner.h"
#include "frame/ParticlePooler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Joystick.h"
#include "production/DropZone.h"
#include "sales/ParkingArea.h"
#include "sales/SaleArea.h"
#include "support/EngineTest.h"
#include "workers/Forklift.h"
#include "workers/NPCFactory.h"
#include "workers/SaleNPCFactory.h"

namespace gy::test {

// One small area on a walled 24 × 24 floor with its navigation mesh, built by the game's own builders and
// templates: a blue line with its forklift factory loading at three pickup points across the floor, and,
// when a test asks for the sales side, the line's parking, its showroom and a sale worker factory. The
// player stands in a corner. Loading the scene again is a restart: the workers come back from the save.
class WorkersTest : public EngineTest {
protected:
    static constexpr Vec3 kLineAt{-6.0f, 0.0f, 8.0f};
    static constexpr Vec3 kForkliftStation{-4.0f, 0.0f, -10.0f};
    static constexpr Vec3 kPlayerCorner{10.5f, 0.0f, -11.0f};
    static constexpr Vec3 kParkingAt{8.0f, 0.0f, 2.0f};
    static constexpr Vec3 kShowroomAt{2.0f, 0.0f, -8.0f};
    static constexpr Vec3 kSellerStation{10.0f, 0.0f, -2.0f};
    inline static const std::vector<Vec3> kPickupPoints{{-9.0f, 0.0f, -9.0f}, {-9.0f, 0.0f, -5.0f}, {-9.0f, 0.0f, -1.0f}};
    static constexpr const char* kForklifts = "F1";
    static constexpr const char* kSellers = "S1";

    WorkersTest() {
        RegisterGame(engine());
        engine().sceneManager().Register("WorkersTestScene", [this](Scene&) { Build(); });
    }

    void Load() {
        engine().sceneManager().LoadScene("WorkersTestScene");
        Frames(2);
    }

    // Frames until `done` holds or `seconds` ran out; whether it held.
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }

    // A finished car of the line's colour standing on the parking's front point.
    ResourceItem* ParkCar() {
        ResourceItem* car = ObjectSpawner::Instance()->Spawn("ResourceItem", parking->transform().position(), Quat::identity())
                                ->GetComponent<ResourceItem>();
        car->SetCargoType(CargoType::BLUE);
        car->SetBelt();
        car->SetParkingArea();
        EXPECT_TRUE(parking->TryAddCar(car));
        return car;
    }

    template <typename TWorker>
    static TWorker* WorkerOf(const WorkerFactory& factory, std::size_t index) {
        return index < factory.slaves.size() ? dynamic_cast<TWorker*>(factory.slaves[index]) : nullptr;
    }

    bool withSales = false;
    std::vector<CargoType> resourceOrder;
    NPCFactory* forklifts = nullptr;
    SaleNPCFactory* sellers = nullptr;
    DropZone* lineZone = nullptr;
    ParkingArea* parking = nullptr;
    SaleArea* showroom = nullptr;
    Player* player = nullptr;

private:
    void Build() {
        BuildHud();
        world_kit::BuildCameraAndLight(Color::Hex(0x8CC8E8));
        world_kit::BuildWalledFloor(24.0f, 24.0f);
        GameObject::Create("ObjectSpawner")->AddComponent<ObjectSpawner>()->Pools.push_back({"ResourceItem", "ResourceItem"});
        auto* particles = GameObject::Create("ParticlePooler")->AddComponent<ParticlePooler>();
        MoneyTemplates::AddPools(*Engine::Current().FindFirstObjectOfType<ObjectPooler>(), *particles);
        player = BuildPlayer(Engine::Current().FindFirstObjectOfType<Joystick>(), kPlayerCorner);

        ConveyorMachineManager* lines = BuildConveyorMachineManager(nullptr);
        parking = withSales ? BuildParkingArea(nullptr, kParkingAt, "P1", 1) : nullptr;
        showroom = withSales ? BuildShowroom(nullptr, kShowroomAt, CargoType::BLUE, 1, "R1") : nullptr;
        const ProductionLine line = BuildProductionLine(*lines, nullptr, kLineAt, CargoType::BLUE, 1, "L1", parking, showroom);
        lineZone = line.dropZone;
        forklifts = BuildNPCFactory(nullptr, *line.factory, {kForkliftStation, kPickupPoints, resourceOrder}, 1, kForklifts);
        if (withSales) sellers = BuildSaleNPCFactory(nullptr, *parking, *showroom, kSellerStation, 1, kSellers);
        BuildWorkerNavFloor(24.0f, 24.0f);
    }
};

}  // namespace gy::test
