#include "content/PlayerBuilder.h"

#include <memory>
#include <string>

#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/PlayerAnimation.h"
#include "carrying/PlayerCollector.h"
#include "carrying/PlayerIdleUI.h"
#include "carrying/PlayerJoystickMovement.h"
#include "carrying/PlayerStateCollision.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItemCollector.h"
#include "carrying/WheelRotation.h"
#include "content/GameLayers.h"
#include "content/WorldKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sales/PlayerCurrency.h"
#include "ui/BillboardUI.h"

namespace gy {

using namespace world_kit;

namespace {

// From behind and well above, so a tall stack and the floor around it both fit a portrait screen; steep
// enough that the top of the screen shows the yard a short way ahead, not the far distance.
constexpr Vec3 kCameraOffset{0.0f, 15.0f, -10.5f};
constexpr Vec3 kCameraTargetHeight{0.0f, 2.0f, 0.0f};
// The item models stand about 0.6 high; boxes sit on one another with a hair of air between.
constexpr float kStackSpacing = 0.65f;

// The badge is the label's first child; it holds the count.
PlayerIdleUI* BuildCountLabel(Transform& vehicle) {
    RectTransform& label = WorldCanvas("Count label", &vehicle, {160, 90});
    // Low beside the front of the vehicle, where the stack rising behind it does not cover it.
    label.SetLocalPosition({1.1f, 0.7f, 1.1f});
    label.gameObject().AddComponent<BillboardUI>();
    auto* idleUI = label.gameObject().AddComponent<PlayerIdleUI>();
    RectTransform& badge = MakeRect("Badge", &label, {160, 90});
    auto* background = AddImage(badge, Image::Shape::RoundedRectangle, Color::Hex(0x1E2A38, 0.9f));
    background->cornerRadius = 30.0f;
    RectTransform& count = MakeRect("Count", &badge, {160, 90});
    auto* text = count.gameObject().AddComponent<Text>();
    text->fontSize = 60.0f;
    text->bold = true;
    text->raycastTarget = false;
    idleUI->resourceCountText = text;
    return idleUI;
}

Transform& Wheel(Transform& vehicle, Vec3 at, const std::shared_ptr<Material>& tyre) {
    GameObject* pivot = GameObject::Create("Wheel", &vehicle);
    pivot->transform().SetLocalPosition(at);
    GameObject* tyreObject = Box("Tyre", &pivot->transform(), Vec3::zero(), {0.55f, 0.3f, 0.55f}, tyre);
    tyreObject->GetComponent<MeshRenderer>()->mesh = MeshFactory::Cylinder();
    tyreObject->transform().SetLocalRotation(Quat::Euler(0, 0, 90));
    return pivot->transform();
}

}  // namespace

Player* BuildPlayer(Joystick* joystick, Vec3 start) {
    GameObject* vehicle = GameObject::Create("Player");
    vehicle->SetLayer(GameLayers::Player);
    vehicle->transform().SetPosition(start);
    Transform& root = vehicle->transform();
    // Wider than the wall rays' side offsets and shorter than the rays, so they start inside the vehicle
    // and still reach a wall it touches.
    vehicle->AddComponent<BoxCollider>()->SetSize({1.2f, 1.0f, 1.4f});
    vehicle->AddComponent<Rigidbody>();

    auto paint = Material::Create("Player paint", Color::Hex(0xF4F1EA));
    auto trim = Material::Create("Player trim", Color::Hex(0x2B3440));
    auto tyre = Material::Create("Player tyre", Color::Hex(0x1B1B1F));
    GameObject* carBase = Box("Car base", &root, {0, 0.35f, 0}, {1.15f, 0.35f, 1.55f}, paint);
    Box("Bumper", &root, {0, 0.3f, 0.8f}, {1.2f, 0.2f, 0.12f}, trim);
    Box("Seat", &root, {0, 0.6f, 0.45f}, {0.6f, 0.3f, 0.4f}, trim);
    GameObject* anchor = GameObject::Create("Stack anchor", &root);
    anchor->transform().SetLocalPosition({0, 0.55f, -0.15f});

    auto* wheels = vehicle->AddComponent<WheelRotation>();
    auto* animation = vehicle->AddComponent<PlayerAnimation>();
    animation->carBase = &carBase->transform();
    for (float z : {0.5f, -0.5f}) {
        for (float x : {0.62f, -0.62f}) {
            Transform& wheel = Wheel(root, {x, 0.28f, z}, tyre);
            (z > 0 ? wheels->frontWheels : wheels->rearWheels).push_back(&wheel);
            animation->wheels.push_back(&wheel);
        }
    }

    auto* stack = vehicle->AddComponent<ResourceContainer>();
    stack->targetTransform = &anchor->transform();
    stack->distance = kStackSpacing;
    auto* movement = vehicle->AddComponent<PlayerJoystickMovement>();
    movement->variableJoystick = joystick;
    movement->wheelRotation = wheels;
    vehicle->AddComponent<PlayerCollector>()->layerMask = LayerMask::GetMask({"Money"});
    vehicle->AddComponent<PlayerCurrency>();
    auto* carCollector = vehicle->AddComponent<ResourceItemCollector>();
    carCollector->layerMask = LayerMask::GetMask({"ConveyorItem"});
    auto* switcher = vehicle->AddComponent<IdleGameSwitcher>();
    switcher->_resourceContainer = stack;
    switcher->resourceItemCollector = carCollector;
    switcher->playerAnimation = animation;
    vehicle->AddComponent<PlayerStateCollision>();
    auto* player = vehicle->AddComponent<Player>();
    player->playerIdleUI = BuildCountLabel(root);
    return player;
}

void BuildFollowCamera(Player& player) {
    // Aimed above the vehicle, so the stack it carries stays in view as it grows.
    GameObject* target = GameObject::Create("Camera target", &player.transform());
    target->transform().SetLocalPosition(kCameraTargetHeight);
    GameObject* rig = GameObject::Create("Player camera");
    auto* camera = rig->AddComponent<VirtualCamera>();
    camera->follow = &player.transform();
    camera->followOffset = kCameraOffset;
    camera->lookAt = &target->transform();
    camera->fieldOfView = 50.0f;
}

}  // namespace gy
