#include "content/YardScene.h"

#include <memory>
#include <string>

#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/PlayerAnimation.h"
#include "carrying/PlayerCollector.h"
#include "carrying/PlayerIdleUI.h"
#include "carrying/PlayerInsideTrigger.h"
#include "carrying/PlayerJoystickMovement.h"
#include "carrying/PlayerStateCollision.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItemCollector.h"
#include "carrying/WheelRotation.h"
#include "content/GameLayers.h"
#include "content/YardCarPile.h"
#include "content/YardDemo.h"
#include "frame/ObjectSpawner.h"
#include "frame/ParticlePooler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BillboardUI.h"

namespace gy {

namespace {

constexpr float kYardWidth = 22.0f;
constexpr float kYardLength = 34.0f;
constexpr float kWallHeight = 1.2f;
constexpr Vec3 kPlayerStart{0.0f, 0.0f, -12.0f};
// From behind and well above, so a tall stack and the floor around it both fit a portrait screen.
constexpr Vec3 kCameraOffset{0.0f, 14.0f, -13.0f};
constexpr Vec3 kCameraTargetHeight{0.0f, 2.5f, 0.0f};
constexpr float kWorldCanvasScale = 0.01f;  // world units per canvas unit

GameObject* Box(const std::string& name, Transform* parent, Vec3 position, Vec3 size, std::shared_ptr<Material> material) {
    GameObject* box = GameObject::Create(name, parent);
    box->transform().SetLocalPosition(position);
    box->transform().SetLocalScale(size);
    box->AddComponent<MeshRenderer>(MeshFactory::Cube(), std::move(material));
    return box;
}

RectTransform& MakeRect(const std::string& name, Transform* parent, Vec2 size) {
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect.SetSizeDelta(size);
    return rect;
}

Image* AddImage(RectTransform& rect, Image::Shape shape, Color color) {
    auto* image = rect.gameObject().AddComponent<Image>();
    image->shape = shape;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A world-space canvas of `size` canvas units.
RectTransform& WorldCanvas(const std::string& name, Transform* parent, Vec2 size) {
    RectTransform& rect = MakeRect(name, parent, size);
    rect.SetLocalScale(Vec3::one() * kWorldCanvasScale);
    rect.gameObject().AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    return rect;
}

void BuildCameraAndLight() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->isMain = true;
    camera->backgroundColor = Color::Hex(0x8CC8E8);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({55.0f, 30.0f, 0.0f});
    sun->AddComponent<Light>();
}

void BuildYardFloorAndWalls() {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetLocalScale({kYardWidth, 1.0f, kYardLength});
    auto asphalt = Material::Create("Yard floor", Color::Hex(0x9AA3AD));
    asphalt->pattern = MaterialPattern::Checker;
    asphalt->patternColor = Color::Hex(0x8D96A0);
    asphalt->textureScale = {kYardWidth / 2.0f, kYardLength / 2.0f};
    floor->AddComponent<MeshRenderer>(MeshFactory::Plane(), asphalt);

    auto concrete = Material::Create("Yard wall", Color::Hex(0xE3D9C6));
    struct Wall {
        const char* name;
        Vec3 position;
        Vec3 size;
    };
    const Wall walls[] = {
        {"Wall north", {0, 0, kYardLength * 0.5f}, {kYardWidth + 1, kWallHeight, 1}},
        {"Wall south", {0, 0, -kYardLength * 0.5f}, {kYardWidth + 1, kWallHeight, 1}},
        {"Wall east", {kYardWidth * 0.5f, 0, 0}, {1, kWallHeight, kYardLength}},
        {"Wall west", {-kYardWidth * 0.5f, 0, 0}, {1, kWallHeight, kYardLength}},
        {"Divider", {-4.0f, 0, 2.0f}, {8, kWallHeight, 0.6f}},  // something to slide along in the middle
    };
    for (const Wall& wall : walls) {
        GameObject* object = Box(wall.name, nullptr, wall.position + Vec3::up() * (kWallHeight * 0.5f), wall.size, concrete);
        object->AddComponent<BoxCollider>();
    }
}

void BuildPools() {
    GameObject* spawner = GameObject::Create("ObjectSpawner");
    spawner->AddComponent<ObjectSpawner>()->Pools.push_back({"ResourceItem", "ResourceItem"});
    auto* particles = GameObject::Create("ParticlePooler")->AddComponent<ParticlePooler>();
    particles->Pools.push_back({"playerspeed", "playerspeed", 2, true});
    particles->Pools.push_back({"playercapacity", "playercapacity", 12, true});
}

Joystick* BuildJoystick() {
    RectTransform& canvas = MakeRect("HUD", nullptr, {1125, 2436});
    canvas.gameObject().AddComponent<Canvas>();
    RectTransform& area = MakeRect("Joystick", &canvas, {0, 0});
    area.Stretch();
    AddImage(area, Image::Shape::Rectangle, Color::clear())->raycastTarget = true;
    auto* joystick = area.gameObject().AddComponent<Joystick>();
    RectTransform& background = MakeRect("Background", &area, {360, 360});
    AddImage(background, Image::Shape::Ring, Color(1, 1, 1, 0.7f))->ringThickness = 18.0f;
    RectTransform& handle = MakeRect("Handle", &background, {150, 150});
    AddImage(handle, Image::Shape::Circle, Color(1, 1, 1, 0.9f));
    joystick->background = &background;
    joystick->handle = &handle;
    return joystick;
}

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

Player* BuildPlayer(Joystick* joystick) {
    GameObject* vehicle = GameObject::Create("Player");
    vehicle->SetLayer(GameLayers::Player);
    vehicle->transform().SetPosition(kPlayerStart);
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
    auto* movement = vehicle->AddComponent<PlayerJoystickMovement>();
    movement->variableJoystick = joystick;
    movement->wheelRotation = wheels;
    vehicle->AddComponent<PlayerCollector>();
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

void BuildZone(const std::string& name, Vec3 position, CargoType colour) {
    GameObject* zoneObject = GameObject::Create(name);
    zoneObject->transform().SetPosition(position);
    auto* area = zoneObject->AddComponent<BoxCollider>();
    area->SetSize({3.0f, 1.0f, 3.0f});
    area->SetTrigger(true);
    RectTransform& pad = WorldCanvas("Pad", &zoneObject->transform(), {300, 300});
    pad.SetLocalPosition({0, 0.03f, 0});
    pad.SetLocalRotation(Quat::Euler(90, 0, 0));  // lying on the floor
    AddImage(MakeRect("Ring", &pad, {300, 300}), Image::Shape::Ring, Color(1, 1, 1, 0.85f))->ringThickness = 22.0f;
    Image* fill = AddImage(MakeRect("Fill", &pad, {250, 250}), Image::Shape::Circle, Color::white());
    fill->fillMethod = Image::FillMethod::Radial360;
    auto* zone = zoneObject->AddComponent<PlayerInsideTrigger>();
    zone->fillerImage = fill;
    zone->targetType = colour;
    zone->canColorChange = true;
}

void BuildYard() {
    BuildCameraAndLight();
    BuildYardFloorAndWalls();
    BuildPools();
    Player* player = BuildPlayer(BuildJoystick());
    BuildFollowCamera(*player);
    BuildZone("Zone BLUE", {-6.0f, 0, -6.0f}, CargoType::BLUE);
    BuildZone("Zone ORANGE", {6.0f, 0, -6.0f}, CargoType::ORANGE);
    GameObject* pile = GameObject::Create("Parked cars");
    pile->transform().SetPosition({4.0f, 0, 8.0f});
    pile->AddComponent<YardCarPile>();
}

}  // namespace

void BuildYardScene(Scene&) { BuildYard(); }

void BuildYardDemoScene(Scene&) {
    BuildYard();
    GameObject::Create("Demo driver")->AddComponent<YardDemo>();
}

void RegisterYardScenes(SceneManager& scenes) {
    scenes.Register("YardScene", BuildYardScene);
    scenes.Register("YardDemoScene", BuildYardDemoScene);
}

}  // namespace gy
