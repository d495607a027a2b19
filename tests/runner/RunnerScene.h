#pragma once

#include <array>

#include "carrying/CarryingScene.h"
#include "carrying/PlayerInsideTrigger.h"
#include "frame/ObjectPooler.h"
#include "production/RectangleDropZone.h"
#include "runner/CarDropZone.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarCollisionDetector.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/DropZoneResourceStack.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "runner/RunnerContainer.h"

namespace gy::test {

// A two-spot grid under `owner` at world `at`, as the runner container's sides are laid out.
inline RectangleDropZone* MakeGrid(GameObject& owner, Vec3 at) {
    GameObject* go = GameObject::Create("Grid", &owner.transform());
    go->transform().SetPosition(at);
    auto* grid = go->AddComponent<RectangleDropZone>();
    for (float x : {0.0f, 0.6f}) {
        GameObject* spot = GameObject::Create("Spot", &go->transform());
        spot->transform().SetLocalPosition({x, 0.0f, 0.0f});
        grid->basePlaces.push_back(&spot->transform());
    }
    return grid;
}

// A 2 × 2 player trigger at `at`.
inline PlayerInsideTrigger* MakeTrigger(Vec3 at) {
    GameObject* go = GameObject::Create("Trigger");
    go->transform().SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({2.0f, 1.0f, 2.0f});
    box->SetTrigger(true);
    return go->AddComponent<PlayerInsideTrigger>();
}

// The runner on the real engine: a vehicle at kStart heading +Z with its car line (cars trail along −Z),
// a pool of cars built like the track's, the runner container with its two sides, and a car drop zone far
// ahead whose left band sits at local X −2 and right band at +2.
class RunnerTest : public CarryingTest {
protected:
    static constexpr int kPoolSize = 40;
    // Away from the origin: the swing turns position vectors, which must not point opposite ways.
    static constexpr Vec3 kStart{0.0f, 0.0f, 50.0f};
    static constexpr Vec3 kDropZoneAt{0.0f, 0.0f, 300.0f};
    static constexpr Vec3 kLeftPad{-3.0f, 0.0f, -40.0f};
    static constexpr Vec3 kRightPad{3.0f, 0.0f, -40.0f};

    RunnerTest() {
        engine().templates().Register("CollectableCar", [](Transform* parent) { return MakeCar(parent); });
        engine().BeginBuildBatch();
        GameObject::Create("Pooler")->AddComponent<ObjectPooler>()->Pools.push_back(
            {"CollectableCar", "CollectableCar", kPoolSize});

        vehicle_ = GameObject::Create("Vehicle");
        vehicle_->transform().SetPosition(kStart);
        vehicle_->AddComponent<Rigidbody>()->SetKinematic(true);
        auto* own = vehicle_->AddComponent<CollectableCar>();
        own->carCollider = AddCarCollider(*vehicle_);
        stack_ = vehicle_->AddComponent<CollectableCarStackManager>();
        stack_->stackPivot = &vehicle_->transform();
        stack_->stackDirection = {0.0f, 0.0f, -1.0f};
        auto* canvas = GameObject::CreateWith<RectTransform>("RunnerLabel", &vehicle_->transform());
        stack_->carCountText =
            GameObject::CreateWith<RectTransform>("Count", &canvas->transform())->AddComponent<Text>();

        GameObject* containerObject = GameObject::Create("RunnerContainer");
        containerObject->transform().SetPosition({0.0f, 0.0f, -50.0f});
        container_ = containerObject->AddComponent<RunnerContainer>();
        container_->leftDropZone = MakeGrid(*containerObject, {-3.0f, 0.0f, -46.0f});
        container_->rightDropZone = MakeGrid(*containerObject, {3.0f, 0.0f, -46.0f});
        container_->leftPlayerTrigger = MakeTrigger(kLeftPad);
        container_->rightPlayerTrigger = MakeTrigger(kRightPad);

        GameObject* zoneObject = GameObject::Create("CarDropZone");
        zoneObject->transform().SetPosition(kDropZoneAt);
        dropZone_ = zoneObject->AddComponent<CarDropZone>();
        dropZone_->leftStack = MakeBand(*zoneObject, -2.0f);
        dropZone_->rightStack = MakeBand(*zoneObject, 2.0f);
        engine().EndBuildBatch();
    }

    // Wide enough that two cars anywhere across the jump-off band (±2) always overlap sideways.
    static Collider* AddCarCollider(GameObject& car) {
        auto* box = car.AddComponent<BoxCollider>();
        box->SetSize({2.5f, 1.0f, 1.5f});
        box->SetTrigger(true);
        return box;
    }

    static GameObject* MakeCar(Transform* parent) {
        GameObject* root = GameObject::Create("Car", parent);
        root->AddComponent<Rigidbody>()->SetKinematic(true);
        auto* car = root->AddComponent<CollectableCar>();
        car->carCollider = AddCarCollider(*root);
        root->AddComponent<CollectableCarCollisionDetector>();
        car->modelHolder = &GameObject::Create("Models", &root->transform())->transform();
        for (int level = 0; level < kCargoTypeCount; ++level) {
            car->carModels.push_back(&GameObject::Create("Model", car->modelHolder)->transform());
        }
        car->SetCarLevel(0);
        return root;
    }

    static DropZoneResourceStack* MakeBand(GameObject& zone, float x) {
        GameObject* go = GameObject::Create("Band", &zone.transform());
        go->transform().SetLocalPosition({x, 0.0f, 0.0f});
        return go->AddComponent<DropZoneResourceStack>();
    }

    // A loose car of `level` standing at `at`, as the islands place them.
    static CollectableCar* LooseCar(Vec3 at, int level = 0) {
        GameObject* go = MakeCar(nullptr);
        go->transform().SetPosition(at);
        auto* car = go->GetComponent<CollectableCar>();
        car->SetCarLevel(level);
        return car;
    }

    // A static trigger gate of type T across the track at Z = `z`.
    template <typename T>
    T* MakeGate(float z) {
        GameObject* go = GameObject::Create("Gate");
        go->transform().SetPosition({0.0f, 0.0f, z});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({8.0f, 1.0f, 0.5f});
        box->SetTrigger(true);
        T* gate = go->AddComponent<T>();
        gate->gateCollider = box;
        return gate;
    }

    // `count` loose cars right behind the vehicle, collected into the line.
    void CollectCars(int count) {
        const Vec3 head = vehicle_->transform().position();
        for (int i = 0; i < count; ++i)
            stack_->CollectCar(LooseCar(head - Vec3{0.0f, 0.0f, 2.0f * static_cast<float>(i + 1)}));
    }

    // Drives the vehicle along +Z at `speed` for `seconds`, the line swinging behind it.
    void Drive(float seconds, float speed = 10.0f) {
        Rigidbody* body = vehicle_->GetComponent<Rigidbody>();
        body->SetVelocity({0.0f, 0.0f, speed});
        Advance(seconds);
        body->SetVelocity({});
    }

    // Marks a level numbered `number` as the one being played, its track centred on world X `centreX`.
    void PlayLevel(int number, float centreX = 0.0f) {
        engine().BeginBuildBatch();
        auto* manager = GameObject::Create("RunnerLevels")->AddComponent<RunnerLevelGeneratorManager>();
        GameObject* pivot = GameObject::Create("PlayArea");
        pivot->transform().SetPosition({centreX, 0.0f, 0.0f});
        manager->runnerEndPivotPoint = &pivot->transform();
        auto* level = GameObject::Create("Level")->AddComponent<RunnerLevelGenerator>();
        level->SetEnabled(false);  // stands for the played level; it builds no islands here
        level->SetLevelNumber(number);
        manager->_lastPlayedLevel = level;
        engine().EndBuildBatch();
    }

    std::string CountText() const { return stack_->carCountText->text; }
    CollectableCar* Entry(int index) const { return stack_->StackList().at(static_cast<std::size_t>(index)); }

    GameObject* vehicle_ = nullptr;
    CollectableCarStackManager* stack_ = nullptr;
    RunnerContainer* container_ = nullptr;
    CarDropZone* dropZone_ = nullptr;
};

}  // namespace gy::test
