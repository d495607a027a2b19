/*
 * Registers a scene whose build function lays out a walled floor, a player and one locked area
 * with the zone that pays for it. The HUD, camera and floor come first, then the player, then the
 * zone, because later steps look up or point at objects made by earlier ones. The part-paid state
 * goes into the saved progression before the zone is built, and one shared area id ties the two
 * together.
 */
#include "content/UnlockDemoScene.h"

#include "carrying/Player.h"
#include "content/HudBuilder.h"
#include "content/PlayerBuilder.h"
#include "content/UnlockZoneBuilder.h"
#include "content/WorldKit.h"
#include "platform/render/Material.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Joystick.h"
#include "progression/UnlockableAreaUtilities.h"
#include "progression/areas/UnlockableAreaManager.h"
#include "ui/CameraPriortyController.h"

namespace gy {

namespace {
constexpr float kFloorWidth = 24.0f;
constexpr float kFloorLength = 44.0f;
constexpr Vec3 kPlayerStart{-1.5f, 0.0f, -12.0f};
constexpr Vec3 kAreaAt{0.0f, 0.0f, 4.0f};
constexpr const char* kAreaId = "DemoArea";
constexpr float kDemoPaidPercent = 35.0f;

// Something for the grey cover to hide: the machines of the area behind the zone.
void BuildAreaContent(Transform& area) {
    auto machine = Material::Create("Demo machine", Color::Hex(0x4EA8F2));
    auto belt = Material::Create("Demo belt", Color::Hex(0x2B2F3A));
    world_kit::Box("Belt", &area, {0.0f, 0.3f, 2.0f}, {12.0f, 0.6f, 1.4f}, belt);
    for (float x : {-4.0f, 0.0f, 4.0f}) world_kit::Box("Machine", &area, {x, 1.2f, 2.0f}, {1.8f, 2.4f, 2.2f}, machine);
}

void BuildUnlockDemo(Scene&) {
    BuildHud();
    world_kit::BuildCameraAndLight(Color::Hex(0x8CC8E8));
    world_kit::BuildWalledFloor(kFloorWidth, kFloorLength);
    Player* player = BuildPlayer(Engine::Current().FindFirstObjectOfType<Joystick>(), kPlayerStart);
    BuildFollowCamera(*player);
    auto* cameras = GameObject::Create("CameraPriortyController")->AddComponent<CameraPriortyController>();
    // BuildUnlockZone adds a VirtualCamera of its own for the area, so this search has to run
    // before it, or it could return that one.
    cameras->playerCam = Engine::Current().FindFirstObjectOfType<VirtualCamera>();

    // Part paid on a fresh save, so the fill shows; what a player pays here is kept.
    if (UnlockableAreaUtilities::GetProgression(kAreaId) == 0.0f) UnlockableAreaUtilities::SetProgression(kAreaId, kDemoPaidPercent);
    GameObject* area = GameObject::Create("Area");
    area->transform().SetPosition(kAreaAt);
    BuildAreaContent(area->transform());
    auto* manager = GameObject::Create("UnlockableAreaManager")->AddComponent<UnlockableAreaManager>();
    // Local to the area root at z 4: the pad lands at world z -6, six units ahead of the player's
    // start at z -12, and the locked area spans z 1.5 to 10.5.
    const UnlockZonePlacement placement{{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 2.0f}, {14.0f, 9.0f}};
    BuildUnlockZone(*manager, area->transform(), placement, 1, kAreaId);
}
}  // namespace

void RegisterUnlockDemoScene(SceneManager& scenes) { scenes.Register("UnlockDemoScene", BuildUnlockDemo); }

}  // namespace gy
