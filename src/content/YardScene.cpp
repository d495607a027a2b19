/*
 * Puts the yard together from the world kit, the player builder and the gameplay components, and
 * registers it under two scene names. Both scene builders go through BuildYard; the demo one adds
 * a driver object on top. The joystick is built first because the player takes it, and the follow
 * camera comes after the player it follows. The parked cars draw on the "ResourceItem" pool that
 * BuildPools sets up.
 */
#include "content/YardScene.h"

#include <string>

#include "carrying/PlayerInsideTrigger.h"
#include "content/PlayerBuilder.h"
#include "content/WorldKit.h"
#include "content/YardCarPile.h"
#include "content/YardDemo.h"
#include "frame/ObjectSpawner.h"
#include "frame/ParticlePooler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace gy {

using namespace world_kit;

namespace {

constexpr float kYardWidth = 22.0f;
constexpr float kYardLength = 34.0f;
// Must stay clear of the walls: with a length of 34 their inner faces are at z = ±16.5.
constexpr Vec3 kPlayerStart{0.0f, 0.0f, -12.0f};

// Something to slide along in the middle of the yard.
void BuildDivider() {
    auto concrete = Material::Create("Yard wall", Color::Hex(0xE3D9C6));
    // A height of 1.2 centred at 0.6 rests on the floor. Box adds no collider, so the one added
    // here is what makes it solid.
    Box("Divider", nullptr, {-4.0f, 0.6f, 2.0f}, {8, 1.2f, 0.6f}, concrete)->AddComponent<BoxCollider>();
}

// Pools are looked up by name, so the first string has to match what callers ask for: YardCarPile
// spawns "ResourceItem".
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
    // The area starts with no size of its own and is stretched over the whole canvas.
    area.Stretch();
    // Invisible, but it must be a touch target: the ring and the handle let touches through, so
    // this image is the one that catches them.
    AddImage(area, Image::Shape::Rectangle, Color::clear())->raycastTarget = true;
    auto* joystick = area.gameObject().AddComponent<Joystick>();
    RectTransform& background = MakeRect("Background", &area, {360, 360});
    AddImage(background, Image::Shape::Ring, Color(1, 1, 1, 0.7f))->ringThickness = 18.0f;
    // A child of the ring, so the handle moves along when the background is moved.
    RectTransform& handle = MakeRect("Handle", &background, {150, 150});
    AddImage(handle, Image::Shape::Circle, Color(1, 1, 1, 0.9f));
    joystick->background = &background;
    joystick->handle = &handle;
    return joystick;
}

// Builds a floor pad with a trigger over it. The collider's 3 × 3 footprint matches the pad, 300
// canvas units at 0.01 each, so the drawn ring shows where the zone reacts; change both together.
void BuildZone(const std::string& name, Vec3 position, CargoType colour) {
    GameObject* zoneObject = GameObject::Create(name);
    zoneObject->transform().SetPosition(position);
    auto* area = zoneObject->AddComponent<BoxCollider>();
    area->SetSize({3.0f, 1.0f, 3.0f});
    area->SetTrigger(true);
    RectTransform& pad = WorldCanvas("Pad", &zoneObject->transform(), {300, 300});
    // Slightly above the floor, so the pad and the floor don't share one height.
    pad.SetLocalPosition({0, 0.03f, 0});
    pad.SetLocalRotation(Quat::Euler(90, 0, 0));  // lying on the floor
    AddImage(MakeRect("Ring", &pad, {300, 300}), Image::Shape::Ring, Color(1, 1, 1, 0.85f))->ringThickness = 22.0f;
    Image* fill = AddImage(MakeRect("Fill", &pad, {250, 250}), Image::Shape::Circle, Color::white());
    // Radial filling lets the circle be drawn as a partial sweep; the trigger component receives
    // this image as its filler.
    fill->fillMethod = Image::FillMethod::Radial360;
    auto* zone = zoneObject->AddComponent<PlayerInsideTrigger>();
    zone->fillerImage = fill;
    zone->targetType = colour;
    zone->canColorChange = true;
}

void BuildYard() {
    BuildCameraAndLight(Color::Hex(0x8CC8E8));
    BuildWalledFloor(kYardWidth, kYardLength);
    BuildDivider();
    BuildPools();
    // The player is handed the joystick here, so the HUD has to exist by now.
    Player* player = BuildPlayer(BuildJoystick(), kPlayerStart);
    BuildFollowCamera(*player);
    BuildZone("Zone BLUE", {-6.0f, 0, -6.0f}, CargoType::BLUE);
    BuildZone("Zone ORANGE", {6.0f, 0, -6.0f}, CargoType::ORANGE);
    GameObject* pile = GameObject::Create("Parked cars");
    // The centre of the grid, not its first car: YardCarPile spreads the cars around this point.
    pile->transform().SetPosition({4.0f, 0, 8.0f});
    pile->AddComponent<YardCarPile>();
}

}  // namespace

void BuildYardScene(Scene&) { BuildYard(); }

void BuildYardDemoScene(Scene&) {
    BuildYard();
    GameObject::Create("Demo driver")->AddComponent<YardDemo>();
}

// Makes the scenes loadable by name; the strings must match the ones used to load them.
void RegisterYardScenes(SceneManager& scenes) {
    scenes.Register("YardScene", BuildYardScene);
    scenes.Register("YardDemoScene", BuildYardDemoScene);
}

}  // namespace gy
