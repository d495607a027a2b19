#pragma once

#include <string>

#include "carrying/Cargo.h"
#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/PlayerCollector.h"
#include "carrying/PlayerIdleUI.h"
#include "carrying/PlayerJoystickMovement.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "carrying/ResourceItemCollector.h"
#include "frame/ObjectSpawner.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace gy::test {

// Small scenes of the carrying parts on the real engine: an item template (a cube model per colour and a
// collider child on "ConveyorItem"), a spawner for it, and a player vehicle wired as the yard wires it,
// steered by the keyboard through a real joystick and seen by a camera looking along +Z.
class CarryingTest : public EngineTest {
protected:
    static constexpr int kConveyorItemLayer = 8;

    CarryingTest() {
        PhysicsLayers::Define(kConveyorItemLayer, "ConveyorItem");
        engine().templates().Register("ResourceItem", [](Transform* parent) { return MakeItem(parent); });
        engine().BeginBuildBatch();
        GameObject::Create("Spawner")->AddComponent<ObjectSpawner>()->Pools.push_back({"ResourceItem", "ResourceItem"});
        engine().EndBuildBatch();
    }

    static GameObject* MakeItem(Transform* parent) {
        GameObject* root = GameObject::Create("Item", parent);
        auto* item = root->AddComponent<ResourceItem>();
        GameObject* model = GameObject::Create("Model", &root->transform());
        item->cargo = model->AddComponent<Cargo>();
        for (Vehicle& car : item->cargo->cars) {
            car.metalCube = GameObject::Create("Cube", &model->transform());
            car.alVehicle = GameObject::Create("Body", &model->transform());
            car.paintedVehicle = GameObject::Create("Painted", &model->transform());
            car.wheels.push_back(GameObject::Create("Wheel", &model->transform()));
            car.scaleUpObject = &GameObject::Create("Stretch", &model->transform())->transform();
        }
        GameObject* colliderObject = GameObject::Create("Collider", &root->transform());
        colliderObject->SetLayer(kConveyorItemLayer);
        item->col = colliderObject->AddComponent<BoxCollider>();
        return root;
    }

    // A loose item of `type` made the way the spawner makes one.
    static ResourceItem* NewItem(CargoType type, Vec3 position = {}) {
        GameObject* made = ObjectSpawner::Instance()->Spawn("ResourceItem", position, Quat::identity());
        auto* item = made->GetComponent<ResourceItem>();
        item->SetCargoType(type);
        return item;
    }
    // A finished car standing on a parking spot, as the line leaves it.
    static ResourceItem* ParkedCar(CargoType type, Vec3 position) {
        ResourceItem* car = NewItem(type, position);
        car->SetBelt();
        car->SetParkingArea();
        return car;
    }

    struct PlayerRig {
        Player* player;
        PlayerJoystickMovement* movement;
        ResourceContainer* stack;
        PlayerIdleUI* label;
        Text* count;
        Joystick* joystick;
        Rigidbody* body;
    };

    // The player's vehicle at `position`, its joystick on a screen canvas and its count label.
    PlayerRig MakePlayer(Vec3 position = {}) {
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->AddComponent<Camera>()->isMain = true;
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
        auto* joystick = GameObject::CreateWith<RectTransform>("Joystick", &canvas->transform())->AddComponent<Joystick>();

        engine().BeginBuildBatch();
        GameObject* vehicle = GameObject::Create("Player");
        vehicle->transform().SetPosition(position);
        // Wider than the side rays' offsets, so every wall ray starts inside the vehicle and never meets it,
        // and shorter than the rays, so they reach a wall the vehicle touches.
        vehicle->AddComponent<BoxCollider>()->SetSize({1.2f, 1.0f, 1.4f});
        auto* body = vehicle->AddComponent<Rigidbody>();
        auto* stack = vehicle->AddComponent<ResourceContainer>();
        auto* movement = vehicle->AddComponent<PlayerJoystickMovement>();
        movement->variableJoystick = joystick;
        auto* carCollector = vehicle->AddComponent<ResourceItemCollector>();
        carCollector->layerMask = LayerMask::GetMask({"ConveyorItem"});
        vehicle->AddComponent<PlayerCollector>();
        auto* switcher = vehicle->AddComponent<IdleGameSwitcher>();
        switcher->_resourceContainer = stack;
        switcher->resourceItemCollector = carCollector;

        GameObject* labelCanvas = GameObject::CreateWith<RectTransform>("Label", &vehicle->transform());
        labelCanvas->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
        auto* label = labelCanvas->AddComponent<PlayerIdleUI>();
        GameObject* badge = GameObject::CreateWith<RectTransform>("Badge", &labelCanvas->transform());
        label->resourceCountText = GameObject::CreateWith<RectTransform>("Count", &badge->transform())->AddComponent<Text>();

        auto* player = vehicle->AddComponent<Player>();
        player->playerIdleUI = label;
        engine().EndBuildBatch();
        return {player, movement, stack, label, label->resourceCountText, joystick, body};
    }

    static void Hold(std::initializer_list<Key> keys, bool down = true) {
        for (Key key : keys) Input::InjectKey(key, down);
    }
    static bool BadgeShown(const PlayerRig& rig) { return rig.label->transform().GetChild(0)->gameObject().activeSelf(); }
};

}  // namespace gy::test
