/*
 * Builds a complete production line: a belt with five machines over it, the path boxes follow, a
 * drop zone at the start, an information label and an upgrade pad. The machine builders share
 * MachineBase for the trigger and GantryMesh with AddGantry for the look, then add their own
 * animation component and point it at the parts it moves and the material slots it recolours.
 * BuildProductionLine joins everything through the factory and the path controller inside one
 * build batch. BuildConveyorMachineManager has to come before it, as each line is listed with a
 * manager.
 */
#include "content/ProductionLineBuilder.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

#include "carrying/PlayerInsideTrigger.h"
#include "content/DropZoneBuilder.h"
#include "content/FloorPadBuilder.h"
#include "content/UiKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "production/BodyMachineAnimation.h"
#include "production/ConveyorBelt.h"
#include "production/ConveyorMachineFactory.h"
#include "production/ConveyorMachineManager.h"
#include "production/PainterAnimation.h"
#include "production/PathController.h"
#include "production/PressMachineAnimation.h"
#include "production/ProcessMachine.h"
#include "production/RobotArmAnimation.h"
#include "production/SinglePath.h"
#include "production/WashingMachineAnimation.h"
#include "production/WorldCanvasRatioText.h"

namespace gy {

namespace {

constexpr int kNodeCount = 8;  // 2 apart, so the belt is ProductionLine::kLength long
// The belt's surface, the path nodes and the machine triggers all take their height from this, so
// boxes, belt and triggers stay level with one another.
constexpr float kBeltTop = 0.54f;
constexpr float kBeltWidth = 1.4f;
constexpr float kGantryHeight = 2.0f;
constexpr float kGantryHalfWidth = 0.8f;
// One position per machine in belt order, 2.5 apart, which leaves 2 free at either end of the
// 14-unit belt.
constexpr std::array<float, 5> kMachineX{2.0f, 4.5f, 7.0f, 9.5f, 12.0f};
constexpr Vec3 kDropZoneOffset{-3.5f, 0.0f, 0.0f};
constexpr Vec3 kUpgradePointOffset{ProductionLine::kLength * 0.5f, 0.0f, -3.5f};
constexpr float kUpgradePointSide = 2.5f;
constexpr Vec3 kLabelOffset{ProductionLine::kLength * 0.5f, 3.4f, 0.0f};
// Must match the order in which GantryMesh adds its submeshes and AddGantry its materials.
constexpr int kLineColourSlot = 1;  // the gantry's beam takes the line's colour

const Color kSteel{0.55f, 0.58f, 0.63f};
const Color kBeltDark{0.16f, 0.17f, 0.2f};
// The belt's stripes brighten and warm up as the line gets faster.
const std::vector<Color> kBeltRamps{Color(0.7f, 0.72f, 0.76f), Color::Hex(0x7BD389), Color::Hex(0xF2C14E),
                                    Color::Hex(0xFF7A45)};

// Blend-shape offsets are functions of the rest position: each moving part is told apart by where it sits.
bool Inside(Vec3 p, Vec3 center, Vec3 half) {
    // The limits are inclusive, because a box's own vertices sit at its half size and not within
    // it.
    return std::fabs(p.x - center.x) <= half.x && std::fabs(p.y - center.y) <= half.y &&
           std::fabs(p.z - center.z) <= half.z;
}

GameObject* Child(const std::string& name, Transform& parent, Vec3 localPosition) {
    GameObject* child = GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

// Two pillars beside the belt (submesh 0, with whatever `parts` adds) and the beam across (submesh 1).
std::shared_ptr<Mesh> GantryMesh(const std::function<void(Mesh&)>& parts = {}) {
    auto mesh = std::make_shared<Mesh>();
    for (float side : {-1.0f, 1.0f}) {
        MeshFactory::AddBox(*mesh, {0.0f, kGantryHeight * 0.5f, side * kGantryHalfWidth}, {0.35f, kGantryHeight, 0.25f});
    }
    // Has to run before BeginSubMesh: boxes added after it would belong to the beam and take the
    // line's colour instead of steel.
    if (parts) parts(*mesh);
    mesh->BeginSubMesh();
    // Spans y 2.0 to 2.3, right on top of the pillars. Its length of 1.9 reaches 0.95 to each
    // side, just past their outer faces at 0.925.
    MeshFactory::AddBox(*mesh, {0.0f, kGantryHeight + 0.15f, 0.0f}, {0.5f, 0.3f, 2.0f * kGantryHalfWidth + 0.3f});
    return mesh;
}

MeshRenderer* AddGantry(GameObject& machine, std::shared_ptr<Mesh> mesh) {
    // Materials are matched to submeshes by position: steel is slot 0 and the paint added next is
    // slot 1. Each machine gets materials of its own.
    auto* renderer = machine.AddComponent<MeshRenderer>(std::move(mesh), Material::Create("Machine steel", kSteel));
    // The beam's slot is repainted in the line's colour when the line starts.
    renderer->materials.push_back(Material::Create("Machine paint", kSteel));
    return renderer;
}

ProcessMachine* MachineBase(const std::string& name, Transform& line, float x, ProcessingMachineType type) {
    GameObject* machine = Child(name, line, {x, 0.0f, 0.0f});
    auto* trigger = machine->AddComponent<BoxCollider>();
    // Covers the belt's full width but only 0.4 along it, so a box meets it close to the machine's
    // centre. With its middle at belt height it reaches from y 0.04 to 1.04.
    trigger->SetSize({0.4f, 1.0f, kBeltWidth});
    trigger->SetCenter({0.0f, kBeltTop, 0.0f});
    trigger->SetTrigger(true);
    // Triggers meet only where one side has a body, and the boxes have none.
    machine->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* process = machine->AddComponent<ProcessMachine>();
    process->type = type;
    return process;
}

// The plate is part of the gantry's mesh and moves by a blend shape, so it needs no object of its
// own. Its underside rests at 1.5 and at full weight comes down 0.75, to 0.21 above the belt.
ProcessMachine* BuildPress(Transform& line, float x) {
    ProcessMachine* machine = MachineBase("Press", line, x, ProcessingMachineType::Press);
    const Vec3 plate{0.0f, 1.6f, 0.0f};
    const Vec3 plateSize{0.6f, 0.2f, 1.1f};
    auto mesh = GantryMesh([&](Mesh& m) { MeshFactory::AddBox(m, plate, plateSize); });
    mesh->AddBlendShape("Press", [&](Vec3 p) {
        return Inside(p, plate, plateSize * 0.5f) ? Vec3{0.0f, -0.75f, 0.0f} : Vec3::zero();
    });
    auto* press = machine->gameObject().AddComponent<PressMachineAnimation>();
    press->skinnedMesh = AddGantry(machine->gameObject(), mesh);
    press->matIndex = {kLineColourSlot};
    return machine;
}

ProcessMachine* BuildWheelArm(Transform& line, float x) {
    ProcessMachine* machine = MachineBase("Wheel robot", line, x, ProcessingMachineType::Wheel);
    AddGantry(machine->gameObject(), GantryMesh());
    // The animated pivot sits at the top of the arm. The arm part is 1 long and centred 0.5 below
    // it, so a turn of the pivot swings the arm from its upper end.
    GameObject* arm = Child("Arm", machine->transform(), {0.0f, kGantryHeight, -0.4f});
    GameObject* armPart = Child("Arm part", arm->transform(), {0.0f, -0.5f, 0.0f});
    armPart->transform().SetLocalScale({0.2f, 1.0f, 0.2f});
    auto* armRenderer =
        armPart->AddComponent<MeshRenderer>(MeshFactory::Cube(), Material::Create("Arm paint", kSteel));
    auto* animator = arm->AddComponent<Animator>();
    animator->cullingMode = Animator::CullingMode::CullUpdateTransforms;
    animator->AddState("Idle");
    // The middle key turns the arm by -40 degrees around X and the last returns it to rest, so the
    // clip ends in the pose it started from.
    animator->AddState("Produce", AnimationClip::Keyed({{0.0f, {}, {}}, {0.5f, {}, {-40.0f, 0.0f, 0.0f}}, {1.0f, {}, {}}},
                                                       0.4f, false));
    animator->AddTransition("", "Produce").OnTrigger("Produce");
    // An exit time of 1 lets the swing play to its end before the arm goes idle.
    animator->AddTransition("Produce", "Idle").AfterExitTime(1.0f);
    auto* robot = machine->gameObject().AddComponent<RobotArmAnimation>();
    robot->animator = animator;
    // Points at the arm part and not the gantry. That renderer has a single material, hence slot 0
    // instead of kLineColourSlot.
    robot->meshRenderer = armRenderer;
    robot->matIndex = 0;
    return machine;
}

ProcessMachine* BuildScaleUp(Transform& line, float x) {
    ProcessMachine* machine = MachineBase("Scale-up", line, x, ProcessingMachineType::ScaleUp);
    // The gantry hangs on a child here, so the animation can move or stretch the model without
    // disturbing the trigger and rigidbody on the machine itself.
    GameObject* body = Child("Body", machine->transform(), {});
    auto* shaker = machine->gameObject().AddComponent<BodyMachineAnimation>();
    shaker->model = &body->transform();
    shaker->meshRenderer = AddGantry(*body, GantryMesh([](Mesh& m) {
        MeshFactory::AddBox(m, {0.0f, 1.7f, 0.0f}, {0.5f, 0.5f, 0.5f});  // the stretching press head
    }));
    shaker->matIndex = {kLineColourSlot};
    return machine;
}

ProcessMachine* BuildPainter(Transform& line, float x) {
    ProcessMachine* machine = MachineBase("Painter", line, x, ProcessingMachineType::Paint);
    constexpr std::array<float, PainterAnimation::kSprayHeads> kHeadZ{-0.4f, 0.0f, 0.4f};
    const Vec3 headSize{0.18f, 0.4f, 0.18f};
    auto mesh = GantryMesh([&](Mesh& m) {
        for (float z : kHeadZ) MeshFactory::AddBox(m, {0.0f, 1.75f, z}, headSize);
    });
    // One shape per spray head, in the order of kHeadZ. They all carry the same name, so the index
    // is what tells them apart. Heads are 0.18 wide and 0.4 apart, so no vertex belongs to two
    // shapes.
    for (float z : kHeadZ) {
        // `z` is copied because it changes with each pass of the loop.
        mesh->AddBlendShape("Spray", [&, z](Vec3 p) {
            return Inside(p, {0.0f, 1.75f, z}, headSize * 0.5f) ? Vec3{0.0f, -0.5f, 0.0f} : Vec3::zero();
        });
    }
    auto* painter = machine->gameObject().AddComponent<PainterAnimation>();
    painter->rend = AddGantry(machine->gameObject(), mesh);
    painter->matIndex = {kLineColourSlot};
    return machine;
}

ProcessMachine* BuildWasher(Transform& line, float x) {
    ProcessMachine* machine = MachineBase("Washer", line, x, ProcessingMachineType::Wash);
    auto* washer = machine->gameObject().AddComponent<WashingMachineAnimation>();
    washer->meshRenderer = AddGantry(machine->gameObject(), GantryMesh());
    washer->matIndex = {kLineColourSlot};
    // Each entry pairs a brush's name and side with the field that is to receive it, so one loop
    // body builds both brushes, at z 0.55 and -0.55.
    for (auto [name, side, slot] : {std::tuple{"Right brush", 1.0f, &washer->rightWasher},
                                    std::tuple{"Left brush", -1.0f, &washer->leftWasher}}) {
        GameObject* brush = Child(name, machine->transform(), {0.0f, 1.1f, side * 0.55f});
        brush->transform().SetLocalScale({0.35f, 1.1f, 0.35f});
        brush->AddComponent<MeshRenderer>(MeshFactory::Cylinder(), Material::Create("Brush", kSteel));
        *slot = &brush->transform();
    }
    // Slots on the brushes, which have one material each; matIndex above refers to the gantry's.
    washer->washerMatIndex = {0};
    GameObject* sprayObject = Child("Spray", machine->transform(), {0.0f, kGantryHeight, 0.0f});
    sprayObject->transform().SetLocalRotation(Quat::Euler(180.0f, 0.0f, 0.0f));  // sprays down
    auto* spray = sprayObject->AddComponent<ParticleSystem>();
    spray->burstCount = 16;
    spray->startSpeed = 2.5f;
    spray->startLifetime = 0.5f;
    spray->duration = 0.3f;
    spray->startColor = Color(0.75f, 0.9f, 1.0f, 0.9f);
    washer->particles = {spray};
    return machine;
}

ConveyorBelt* BuildBelt(Transform& line) {
    GameObject* beltObject = Child("Belt", line, {});
    auto mesh = std::make_shared<Mesh>();
    // Half a unit longer than the path at each end, so boxes at the first and last node still lie
    // on the belt.
    const float length = ProductionLine::kLength + 1.0f;
    // The frame fills y 0 to 0.50 and the surface below fills 0.50 to 0.54, ending exactly at
    // kBeltTop. The surface is a submesh of its own so that its stripes need not touch the frame's
    // material.
    MeshFactory::AddBox(*mesh, {ProductionLine::kLength * 0.5f, kBeltTop * 0.5f - 0.02f, 0.0f},
                        {length, kBeltTop - 0.04f, kBeltWidth});
    mesh->BeginSubMesh();
    MeshFactory::AddBox(*mesh, {ProductionLine::kLength * 0.5f, kBeltTop - 0.02f, 0.0f},
                        {length, 0.04f, kBeltWidth - 0.2f});
    auto surface = Material::Create("Belt surface", kBeltDark);
    surface->pattern = MaterialPattern::Stripes;
    surface->patternColor = kBeltRamps[0];
    // The repeat count equals the belt's length, so the stripes keep their size if the belt gets
    // longer or shorter.
    surface->textureScale = {1.0f, length};
    auto* belt = beltObject->AddComponent<ConveyorBelt>();
    belt->renderer = beltObject->AddComponent<MeshRenderer>();
    belt->renderer->mesh = mesh;
    // Same order as the submeshes: frame first, then the striped surface.
    belt->renderer->materials = {Material::Create("Belt frame", kBeltDark), surface};
    belt->rampTextures = kBeltRamps;
    // The belt and the machines' pillars are one solid block for the vehicle.
    auto* solid = beltObject->AddComponent<BoxCollider>();
    // 2.0 wide, enough to take in the pillars, whose outer faces are 0.925 from the middle.
    solid->SetSize({length, kGantryHeight, 2.0f * kGantryHalfWidth + 0.4f});
    solid->SetCenter({ProductionLine::kLength * 0.5f, kGantryHeight * 0.5f, 0.0f});
    return belt;
}

// Nodes run from the start of the belt to its end, and BuildProductionLine relies on that order
// when it takes the first as the entry and the last as the exit.
SinglePath* BuildPath(Transform& line) {
    auto* path = Child("Path", line, {})->AddComponent<SinglePath>();
    // Eight nodes have seven gaps, so 14 / 7 = 2 units each. At least two nodes are needed, or
    // this divides by zero.
    const float spacing = ProductionLine::kLength / static_cast<float>(kNodeCount - 1);
    for (int i = 0; i < kNodeCount; ++i) {
        GameObject* node = Child("Node " + std::to_string(i), path->transform(),
                                 {spacing * static_cast<float>(i), kBeltTop, 0.0f});
        // Forward points along the belt, so whatever takes its heading from a node faces the way
        // the line runs.
        node->transform().SetForward(Vec3::right());
        path->nodes.push_back(&node->transform());
    }
    return path;
}

WorldCanvasRatioText* BuildLabel(Transform& line) {
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Label", &line);
    auto& rect = static_cast<RectTransform&>(canvasObject->transform());
    rect.SetSizeDelta({500.0f, 220.0f});
    rect.SetLocalPosition(kLabelOffset);
    // Turns the 500 × 220 canvas into 5 × 2.2 world units, which lets the texts be laid out in
    // ordinary UI sizes.
    rect.SetLocalScale(Vec3::one() * 0.01f);
    canvasObject->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    ui_kit::Panel(ui_kit::Fill("Back", &rect), ui_kit::kDim, 30.0f);

    auto* label = canvasObject->AddComponent<WorldCanvasRatioText>();
    // The invitation and the figures are two groups filling the same rectangle, so they are meant
    // to show in turn. The label component holds both groups in order to switch them.
    RectTransform* upgrade = ui_kit::Fill("Upgrade texts", &rect);
    ui_kit::Label(ui_kit::Place("Invite", upgrade, {0.5f, 0.5f}, {480.0f, 200.0f}), "UPGRADE\nTHIS LINE", 60.0f,
                  ui_kit::kGold);
    label->upgradeTexts = &upgrade->gameObject();
    RectTransform* stats = ui_kit::Fill("Stats", &rect);
    label->speedText = ui_kit::Label(ui_kit::Place("Speed", stats, {0.5f, 0.72f}, {480.0f, 90.0f}), "1.0X SPEED", 56.0f);
    label->incomeText =
        ui_kit::Label(ui_kit::Place("Income", stats, {0.5f, 0.28f}, {480.0f, 90.0f}), "", 56.0f, ui_kit::kGood);
    label->stats = &stats->gameObject();
    // A new line starts with the invitation visible and the figures hidden.
    stats->gameObject().SetActive(false);
    return label;
}

PlayerInsideTrigger* BuildUpgradePoint(Transform& line, CargoType type) {
    GameObject* point = Child("Upgrade point", line, kUpgradePointOffset);
    auto* area = point->AddComponent<BoxCollider>();
    area->SetSize({kUpgradePointSide, 1.0f, kUpgradePointSide});
    area->SetTrigger(true);
    // 100 canvas units to the world unit: 2.5 becomes 250. Deriving it from the trigger's side
    // keeps the painted pad and the trigger in step.
    const float padSize = kUpgradePointSide * 100.0f;
    const FloorPad pad = FloorPad::Build("Pad", point->transform(), {padSize, padSize}, GetColor(type));
    pad.AddLabel("UPGRADE", FloorPad::Edge::Near);
    auto* trigger = point->AddComponent<PlayerInsideTrigger>();
    trigger->fillerImage = pad.fill;
    trigger->targetType = type;
    trigger->canColorChange = true;
    return trigger;
}

}  // namespace

// Creates the manager with one material per cargo type. The cast from the loop index needs the
// CargoType values to run from 0 to kCargoTypeCount - 1 without gaps.
ConveyorMachineManager* BuildConveyorMachineManager(Transform* parent) {
    auto* manager = GameObject::Create("ConveyorMachineManager", parent)->AddComponent<ConveyorMachineManager>();
    for (int i = 0; i < kCargoTypeCount; ++i) {
        const auto type = static_cast<CargoType>(i);
        manager->conveyorMaterials.push_back({type, Material::Create("Line " + std::to_string(i), GetColor(type))});
    }
    return manager;
}

ProductionLine BuildProductionLine(ConveyorMachineManager& manager, Transform* parent, Vec3 position, CargoType type,
                                   int levelId, const std::string& id, ParkingArea* parkingArea,
                                   ILineIncomeReceiver* saleArea) {
    Engine& engine = Engine::Current();
    // The batch stays open until everything is connected, so components do not wake while their
    // fields are still unset. New wiring belongs before EndBuildBatch.
    engine.BeginBuildBatch();
    GameObject* root = GameObject::Create("Production line " + id, parent);
    root->transform().SetPosition(position);
    Transform& line = root->transform();

    ProductionLine built;
    built.factory = root->AddComponent<ConveyorMachineFactory>();
    built.factory->cargoType = type;
    built.factory->levelId = levelId;
    built.factory->saleArea = saleArea;
    // This position is in world space, unlike the offsets given to the other helpers, which are
    // local to the line. The zone lies 3.5 units before the start of the belt.
    built.dropZone = BuildDropZone(&line, position + kDropZoneOffset, type);
    built.factory->dropZone = built.dropZone;
    // Listed in the order a box passes them, from the press at x 2 to the washer at x 12.
    built.factory->machines = {BuildPress(line, kMachineX[0]), BuildWheelArm(line, kMachineX[1]),
                               BuildScaleUp(line, kMachineX[2]), BuildPainter(line, kMachineX[3]),
                               BuildWasher(line, kMachineX[4])};

    built.path = Child("Path controller", line, {})->AddComponent<PathController>();
    built.path->path = BuildPath(line);
    built.path->conveyorBelts = {BuildBelt(line)};
    // The path and the factory share one drop zone, so both must be given the same pointer.
    built.path->targetDropZone = built.dropZone;
    built.path->parkingArea = parkingArea;
    built.factory->pathController = built.path;
    built.factory->worldCanvasRatioText = BuildLabel(line);
    built.upgradePoint = BuildUpgradePoint(line, type);
    built.factory->playerInsideTrigger = built.upgradePoint;

    // World positions, read back from the finished nodes: a line at the origin gives (0, 0.54, 0)
    // and (14, 0.54, 0). They are taken once, so moving the line later does not update them.
    built.entry = built.path->path->Nodes().front()->position();
    built.exit = built.path->path->Nodes().back()->position();
    // Listed before the batch ends, so the manager already has the line and its id when the
    // components wake.
    manager.conveyorData.push_back({built.factory, id});
    engine.EndBuildBatch();
    return built;
}

}  // namespace gy
