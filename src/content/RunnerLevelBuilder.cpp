/*
 * Adds the runner game to a yard that already has its walls and its player. BuildRunnerLevels
 * requests the pools, sets a row of level generators outside the west wall and places one more,
 * the joker, on the play area whose track ends at the container. It then opens the walls, puts a
 * fence across the south gap, fits the vehicle with its runner components and hangs two cameras on
 * it. The play area and the south gap are worked out from the container's position, so they move
 * with it. The returned manager holds the generators, the cameras and the play area's pivot.
 */
#include "content/RunnerLevelBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "carrying/IdleCollider.h"
#include "carrying/Player.h"
#include "carrying/PlayerStateCollision.h"
#include "carrying/WheelRotation.h"
#include "content/FactoryAreaBuilder.h"
#include "content/RunnerIslandTemplates.h"
#include "content/WorldKit.h"
#include "frame/ObjectPooler.h"
#include "frame/ParticlePooler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/CameraNoise.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/PathLimiterXAxis.h"
#include "runner/PlayerRunnerCollisionDetector.h"
#include "runner/PlayerRunnerMovement.h"
#include "runner/RunnerEnterFtue.h"
#include "runner/RunnerGameSwitcher.h"
#include "runner/RunnerInputHandler.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "ui/BillboardUI.h"
#include "ui/CameraShake.h"

namespace gy {

using namespace runner_islands;
using world_kit::Box;

namespace {

// Islands sit one kIslandLength apart, counted from the start island at 0, so the finish island's
// slot lies 5 × 16 = 80 along the track.
constexpr int kLevelLength = 6;  // start, four middle islands, finish
// The levels' numbers, one per place along the west wall, front to back.
constexpr int kLevelNumbers[] = {0, 1, 2};
constexpr float kFirstLevelZ = 4.0f;
// Puts the garages at z = 4, 16 and 28. The islands are 10 wide, so neighbouring tracks keep 2
// between them; a spacing under 10 would make them overlap.
constexpr float kLevelSpacing = 12.0f;
constexpr float kWestWallX = -factory_area::kWidth * 0.5f;
// The start island's back edge lies against the outside of the west wall.
constexpr float kWorldLevelX = kWestWallX - 0.5f + kGarageBack;
// The finish island's slot, this far in front of the container (towards -z), puts its end trigger just
// inside the yard.
constexpr float kFinishBeforeContainer = 10.0f;
constexpr float kFenceOutside = 1.5f;  // the fence stands outside the south wall, clear of the stopped vehicle
// The track is 10 wide and the opening 11, which leaves half a unit free on each side where the
// finish island passes through.
constexpr float kSouthGateWidth = kIslandWidth + 1.0f;
constexpr Vec3 kWayToRunnerAt{-4.5f, 0.0f, 3.7f};  // just ahead of the player's start, in the first view
constexpr float kPlayerSideSpeed = 60.0f;
constexpr float kPlayerForwardSpeed = 550.0f;  // 11 units a second

// Replaces the wall named `name` (a box along `alongX` ? x : z) with pieces that leave the gaps open. Each gap
// is {centre, width} along the wall, in world units.
void OpenWall(const char* name, bool alongX, std::vector<Vec2> gaps) {
    // A wall that is not found is left alone without a message, so a renamed wall simply stays
    // closed.
    GameObject* wall = GameObject::Find(name);
    if (!wall) return;
    Transform& t = wall->transform();
    const Vec3 centre = t.position();
    // The local scale is read as the wall's size in world units. That holds for a unit box without
    // a scaled or turned parent, which is also how the pieces are made.
    const Vec3 size = t.localScale();
    const float length = alongX ? size.x : size.z;
    const float from = (alongX ? centre.x : centre.z) - length * 0.5f;
    const float to = from + length;
    auto material = wall->GetComponent<MeshRenderer>()->material();
    std::sort(gaps.begin(), gaps.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    float start = from;
    auto piece = [&](float a, float b) {
        // Drops empty and negative pieces, which arise when a gap touches or passes the end of the
        // wall or two gaps meet.
        if (b - a <= 0.01f) return;
        const float mid = (a + b) * 0.5f;
        const Vec3 at = alongX ? Vec3{mid, centre.y, centre.z} : Vec3{centre.x, centre.y, mid};
        const Vec3 pieceSize = alongX ? Vec3{b - a, size.y, size.z} : Vec3{size.x, size.y, b - a};
        Box(name, nullptr, at, pieceSize, material)->AddComponent<BoxCollider>();
    };
    // Walks from the low end to the high end, closing the stretch before each gap and going on
    // behind it. Gaps of 5.2 at 4, 16 and 28 leave pieces up to 1.4, from 6.6 to 13.4, from 18.6
    // to 25.4 and from 30.6 on. The gaps have to be sorted and must not lie inside one another,
    // because `start` jumps to the end of the latest one.
    for (Vec2 gap : gaps) {
        piece(start, gap.x - gap.y * 0.5f);
        start = gap.x + gap.y * 0.5f;
    }
    piece(start, to);
    // The pieces carry the old wall's name, so a second call would find just one object of that
    // name. Pass all the gaps of a wall in a single call.
    Destroy(wall);
}

void AddPools() {
    // Each pool is skipped when its pooler is not in the scene. The template names have to be the
    // ones runner_islands::Register uses.
    if (auto* objects = Engine::Current().FindFirstObjectOfType<ObjectPooler>()) {
        objects->AddToPool(CollectableCarStackManager::kPoolTag, "CollectableCar", kCarPoolSize);
    }
    if (auto* particles = ParticlePooler::Instance()) particles->AddToPool("MetalExplosion", "MetalExplosion", 4, true);
}

RunnerLevelGenerator* BuildLevel(const std::string& name, int levelNumber) {
    GameObject* go = GameObject::Create(name);
    auto* generator = go->AddComponent<RunnerLevelGenerator>();
    generator->startIsland = kStartIsland;
    generator->finishIsland = kFinishIsland;
    generator->defaultIslands = DefaultIslands();
    generator->upgradeGatedIslands = UpgradeGatedIslands();
    // The upper limits of the three gated kinds add up to 1 + 1 + 2 = 4, the number of middle
    // islands in kLevelLength. Raising one of them or shortening the level breaks that match.
    generator->minUpgradeGateAmount = 0;
    generator->maxUpgradeGateAmount = 1;
    generator->recycleGatedIslands = RecycleGatedIslands();
    generator->minRecycleGateAmount = 0;
    generator->maxRecycleGateAmount = 1;
    generator->adderAndMultiplierGatedIslands = AdderAndMultiplierGatedIslands();
    generator->minAdderAndMultiplierGateAmount = 1;
    generator->maxAdderAndMultiplierGateAmount = 2;
    generator->levelNumber = levelNumber;
    generator->levelLenght = kLevelLength;
    // Equal to the islands' own length, so islands centred on their slots meet edge to edge; a
    // larger value would leave holes in the track.
    generator->lenghtBetweenIslands = kIslandLength;
    generator->startPivot = &GameObject::Create("Start pivot", &go->transform())->transform();
    generator->modelHolder = &GameObject::Create("Islands", &go->transform())->transform();
    return generator;
}

// Cones across the south gate and the collider between them; down while a run is on.
IdleCollider* BuildFence(Vec3 at) {
    GameObject* go = GameObject::Create("Idle fence");
    go->transform().SetPosition(at);
    auto* fence = go->AddComponent<IdleCollider>();
    // The collider and the cones are kept apart, the one on the root and the others under a node,
    // so the fence component can switch or move each by itself.
    auto* col = go->AddComponent<BoxCollider>();
    col->SetSize({kSouthGateWidth, 1.0f, 0.4f});
    fence->col = col;
    GameObject* cones = GameObject::Create("Cones", &go->transform());
    fence->cones = &cones->transform();
    auto orange = Material::Create("Fence cone", Color::Hex(0xFF7A1A));
    // With a gate width of 11 this sets eleven cones from x = −5 to 5, one unit apart. Each is 0.4
    // wide; the collider closes the spaces between them.
    for (float x = -kSouthGateWidth * 0.5f + 0.5f; x < kSouthGateWidth * 0.5f; x += 1.0f) {
        Box("Cone", &cones->transform(), {x, 0.35f, 0.0f}, {0.4f, 0.7f, 0.4f}, orange);
    }
    return fence;
}

// Painted on the yard's floor by the player's start: which way the runner garages are.
void BuildWayToRunner(Vec3 at) {
    RectTransform& canvas = world_kit::WorldCanvas("Way to the runner", nullptr, {520, 120});
    // Raised by 0.03 so the floor does not swallow it, then laid flat. In that pose the text's
    // left is the world's −x, so the arrow points at the west wall; another rotation would need
    // another arrow.
    canvas.SetPosition(at + Vec3{0.0f, 0.03f, 0.0f});
    canvas.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    world_kit::AddImage(canvas, Image::Shape::RoundedRectangle, Color::Hex(0x1F2433, 0.85f))->cornerRadius = 50.0f;
    auto* text = world_kit::MakeRect("Text", &canvas, {520, 120}).gameObject().AddComponent<Text>();
    text->text = "\u2190 RUN FOR CARS";
    text->fontSize = 64.0f;
    text->bold = true;
    text->color = Color::Hex(0xF2C14E);
    text->raycastTarget = false;
}

// The sign inside the factory by a garage: an invitation, or a reminder to unload first.
void BuildEnterHint(Vec3 at) {
    RectTransform& canvas = world_kit::WorldCanvas("Runner entrance hint", nullptr, {620, 260});
    canvas.SetPosition(at);
    canvas.gameObject().AddComponent<BillboardUI>();
    // The text gets its style but no words here: the hint component receives the text and the
    // arrow and is the one to set them. One hint is built per garage, 3 inside the wall.
    auto* hint = canvas.gameObject().AddComponent<RunnerEnterFtue>();
    RectTransform& textRect = world_kit::MakeRect("Text", &canvas, {520, 120});
    textRect.SetAnchoredPosition({0.0f, 60.0f});
    auto* text = textRect.gameObject().AddComponent<Text>();
    text->fontSize = 54.0f;
    text->bold = true;
    text->color = Color::Hex(0xF2C14E);
    text->raycastTarget = false;
    hint->textArea = text;
    // An arrow pointing up at rest: turned a quarter left it points into the garage, a quarter right away
    // from it.
    RectTransform& arrow = world_kit::MakeRect("Arrow", &canvas, {140, 140});
    arrow.SetAnchoredPosition({0.0f, -60.0f});
    world_kit::AddImage(world_kit::MakeRect("Shaft", &arrow, {30, 90}), Image::Shape::Rectangle, Color::Hex(0xF2C14E))
        ->transform()
        .SetLocalPosition({0.0f, -20.0f, 0.0f});
    // A square turned by 45 degrees serves as the arrow's head. The shaft runs from −65 to 25 and
    // the head is centred at 25, so its lower half lies over the shaft and its upper corner forms
    // the tip.
    RectTransform& head = world_kit::MakeRect("Head", &arrow, {60, 60});
    head.SetLocalPosition({0.0f, 25.0f, 0.0f});
    head.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    world_kit::AddImage(head, Image::Shape::Rectangle, Color::Hex(0xF2C14E));
    hint->arrow = &arrow;
}

// Behind and above the vehicle, steep enough that the top of the screen shows the track's end, not the sky.
// It starts posed over the play area's start, where it first takes the view.
VirtualCamera* BuildRunnerCamera(const char* name, Player& player, Vec3 offset, Transform& lookAt, Vec3 playArea) {
    GameObject* rig = GameObject::Create(name);
    rig->transform().SetPosition(playArea + offset);
    // The look target is a child of the player, so its local position is added to the play area's
    // start, as if the vehicle already stood there facing +z. Its world position would aim the
    // camera at wherever the player is now.
    rig->transform().LookAt(playArea + lookAt.localPosition());
    auto* camera = rig->AddComponent<VirtualCamera>();
    camera->follow = &player.transform();
    camera->followOffset = offset;
    camera->lookAt = &lookAt;
    camera->fieldOfView = 50.0f;
    camera->priority = 0;  // below the player's camera until a run hands it the view
    return camera;
}

Text* BuildRunnerLabel(Player& player) {
    RectTransform& label = world_kit::WorldCanvas("Runner label", &player.transform(), {200, 110});
    label.SetLocalPosition({0.0f, 2.6f, 0.6f});
    // Replaces the canvas's scale with 0.6 of the usual one, so the 200 × 110 badge keeps its
    // layout but stays small above the vehicle.
    label.SetLocalScale(Vec3::one() * (world_kit::kWorldPerCanvasUnit * 0.6f));
    label.gameObject().AddComponent<BillboardUI>();
    auto* background = world_kit::AddImage(world_kit::MakeRect("Badge", &label, {200, 110}),
                                           Image::Shape::RoundedRectangle, Color::Hex(0x1E2A38, 0.9f));
    background->cornerRadius = 36.0f;
    auto* count = world_kit::MakeRect("Count", &label, {200, 110}).gameObject().AddComponent<Text>();
    count->fontSize = 72.0f;
    count->bold = true;
    count->raycastTarget = false;
    count->text = "0";
    player.playerRunnerUI = label.gameObject().GetComponent<BillboardUI>();
    return count;
}

void AddRunnerParts(Player& player, Transform& playArea, IdleCollider& fence) {
    GameObject& vehicle = player.gameObject();
    GameObject* pivot = GameObject::Create("Stack pivot", &vehicle.transform());
    // The pivot is itself a CollectableCar, but gets none of the collider, models or model holder
    // that BuildCar sets. Changes to CollectableCar have to keep working for one without them.
    pivot->AddComponent<CollectableCar>();
    auto* stack = vehicle.AddComponent<CollectableCarStackManager>();
    stack->stackPivot = &pivot->transform();
    // Cars line up behind the vehicle, which is why the run's camera is set high and far back.
    stack->stackDirection = Vec3::back();
    stack->carCountText = BuildRunnerLabel(player);
    auto* movement = vehicle.AddComponent<PlayerRunnerMovement>();
    movement->forwardSpeed = kPlayerForwardSpeed;
    movement->sideSpeed = kPlayerSideSpeed;
    movement->wheelRotation = vehicle.GetComponent<WheelRotation>();
    vehicle.AddComponent<PathLimiterXAxis>()->runnerEndPivotPoint = &playArea;
    vehicle.AddComponent<PlayerRunnerCollisionDetector>()->_idleCollider = &fence;
    vehicle.AddComponent<RunnerGameSwitcher>();
    // The fence is shared with the vehicle's entry component, if it has one, so both components
    // act on the same object.
    if (auto* entry = vehicle.GetComponent<PlayerStateCollision>()) entry->_idleCollider = &fence;
}

}  // namespace

RunnerLevelGeneratorManager* BuildRunnerLevels(Player& player, Vec3 containerAt) {
    AddPools();
    GameObject* managerObject = GameObject::Create("RunnerLevelGeneratorManager");
    auto* manager = managerObject->AddComponent<RunnerLevelGeneratorManager>();
    managerObject->AddComponent<RunnerInputHandler>();

    // The slot lies 10 before the container, so the end trigger at local z = 6.8 is 3.2 before it,
    // and the belts, which end at local z = 10, stop exactly at the container's z.
    const float finishZ = containerAt.z - kFinishBeforeContainer;
    GameObject* playArea = GameObject::Create("Runner play area");
    // Counts back from the finish slot by five island lengths, 80 units, so that a level built
    // from this point ends at the container. Changing kLevelLength moves the start, not the
    // finish.
    playArea->transform().SetPosition({containerAt.x, 0.0f, finishZ - kIslandLength * (kLevelLength - 1)});
    manager->runnerEndPivotPoint = &playArea->transform();

    std::vector<Vec2> westGaps;
    for (std::size_t i = 0; i < std::size(kLevelNumbers); ++i) {
        const float z = kFirstLevelZ + kLevelSpacing * static_cast<float>(i);
        RunnerLevelGenerator* level = BuildLevel("Runner level " + std::to_string(i + 1), kLevelNumbers[i]);
        level->transform().SetPositionAndRotation({kWorldLevelX, 0.0f, z},
                                                  Quat::Euler({0.0f, RunnerLevelGeneratorManager::kWorldLevelYaw, 0.0f}));
        manager->runnerLevelGenerators.push_back(level);
        westGaps.push_back({z, kGarageWidth});
        BuildEnterHint({kWestWallX + 3.0f, 3.4f, z});
    }
    BuildWayToRunner(kWayToRunnerAt);
    // The joker has no rotation, so its track runs along +z from the play area's start through the
    // south gap to the container, unlike the levels in the loop above, which are turned to stand
    // outside the west wall.
    RunnerLevelGenerator* joker = BuildLevel("Runner joker", 0);
    joker->transform().SetPosition(playArea->transform().position());
    manager->jokerRunnerLevelGenerator = joker;
    // Taken before OpenWall replaces the wall, since the pointer must not be used afterwards.
    // Without such a wall the end trigger's z stands in, so the fence still has a place.
    const GameObject* southWall = GameObject::Find("Wall south");
    const float southWallZ = southWall ? southWall->transform().position().z : finishZ + kEndTriggerZ;
    OpenWall("Wall west", false, westGaps);
    OpenWall("Wall south", true, {{containerAt.x, kSouthGateWidth}});
    IdleCollider* fence = BuildFence({containerAt.x, 0.0f, southWallZ - kFenceOutside});
    AddRunnerParts(player, playArea->transform(), *fence);

    GameObject* lookTarget = GameObject::Create("Runner look target", &player.transform());
    // The target hangs 5.5 ahead of the vehicle and moves with it. From 8 up and 7 behind, the
    // camera looks down over 12.5 units, about 33 degrees, which is more than half of its 50
    // degree field of view.
    lookTarget->transform().SetLocalPosition({0.0f, 0.0f, 5.5f});
    const Vec3 start = playArea->transform().position();
    manager->runnerStartCamera =
        BuildRunnerCamera("Runner start camera", player, {0.0f, 8.0f, -7.0f}, lookTarget->transform(), start);
    // The run's camera stands high, so the line trailing behind the vehicle stays in view.
    GameObject* runTarget = GameObject::Create("Runner run look target", &player.transform());
    runTarget->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    // From 18 up and 13 behind to a point 2 ahead, this camera looks down at about 50 degrees,
    // much steeper than the start camera.
    manager->runnerCamera = BuildRunnerCamera("Runner camera", player, {0.0f, 18.0f, -13.0f}, runTarget->transform(), start);
    manager->runnerCamera->gameObject().AddComponent<CameraNoise>();
    manager->cameraShake = manager->runnerCamera->gameObject().AddComponent<CameraShake>();
    return manager;
}

}  // namespace gy
