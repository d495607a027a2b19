/*
 * Registers a scene for trying the upgrade panels by hand: its builder seeds the save, then makes
 * the HUD, floor, player, parking and line. The saved speed stage is written before the line
 * exists, because the line manager restores stages when it wakes. The parking comes before the
 * line, which takes a pointer to it.
 */
#include "content/PromptDemoScene.h"

#include "carrying/Player.h"
#include "content/HudBuilder.h"
#include "content/ParkingBuilder.h"
#include "content/PlayerBuilder.h"
#include "content/ProductionLineBuilder.h"
#include "content/PromptBuilder.h"
#include "content/WorldKit.h"
#include "frame/GameEconomy.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Joystick.h"
#include "progression/ConveyorBeltUtilities.h"

namespace gy {

namespace {
constexpr float kFloorWidth = 34.0f;
constexpr float kFloorLength = 48.0f;
constexpr int kAreaLevel = 2;
constexpr Vec3 kPlayerStart{0.0f, 0.0f, -9.0f};
constexpr Vec3 kLineAt{-10.0f, 0.0f, -2.0f};
constexpr Vec3 kParkingAt{10.0f, 0.0f, -8.0f};
// The pad reaches 1.8 from here, to z = -10.7, so a player starting at z = -9 is not already
// standing on it.
constexpr Vec3 kPlayerZoneAt{3.5f, 0.0f, -12.5f};
constexpr int kDemoMoney = 20000;  // enough for the line's income stage, not for its next speed stage

void BuildPromptDemo(Scene&) {
    // What a player buys here is kept; a fresh save starts one speed stage up with some money.
    if (ConveyorBeltUtilities::GetConveyorSpeedStage(kDemoLineId) == ConveyorStage::Stage0) {
        ConveyorBeltUtilities::SetConveyorSpeedStage(kDemoLineId, ConveyorStage::Stage1);
    }
    if (GameEconomy::PlayerMoney() == 0) GameEconomy::AdjustPlayerMoney(kDemoMoney);

    BuildHud();
    world_kit::BuildCameraAndLight(Color::Hex(0x8CC8E8));
    world_kit::BuildWalledFloor(kFloorWidth, kFloorLength);
    // The joystick is searched for in the scene at this moment, so whatever creates it has to be
    // built earlier.
    Player* player = BuildPlayer(Engine::Current().FindFirstObjectOfType<Joystick>(), kPlayerStart);
    BuildFollowCamera(*player);
    ConveyorMachineManager* lines = BuildConveyorMachineManager(nullptr);
    ParkingArea* parking = BuildParkingArea(nullptr, kParkingAt, kDemoParkingId, kAreaLevel);
    BuildProductionLine(*lines, nullptr, kLineAt, CargoType::BLUE, kAreaLevel, kDemoLineId, parking, nullptr);
    BuildPlayerUpgradeZone(kPlayerZoneAt);
}
}  // namespace

void RegisterPromptDemoScene(SceneManager& scenes) {
    scenes.Register("PromptDemoScene", BuildPromptDemo);
}

}  // namespace gy
