/*
 * Builds the runner track's islands, cars and bursts, mostly out of plain boxes, and registers a
 * factory for each under a template name. Register makes one Look that the island and car
 * factories share, so repeated islands reuse the same materials. Small helpers hang parts under a
 * given parent and wire the fields of their components, and the island builders place those parts
 * in the island's local space. The middle islands are rows in four static lists, each a name with
 * a function that fills a fresh deck. The name getters read the same lists, so the names they
 * return are registered once Register has run.
 */
#include "content/RunnerIslandTemplates.h"

#include <array>
#include <functional>
#include <memory>

#include "carrying/CargoType.h"
#include "content/CargoMarkBuilder.h"
#include "content/WorldKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/AdderGate.h"
#include "runner/CarDropGate.h"
#include "runner/CarDropGateAnimator.h"
#include "runner/CarDropZone.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarCollisionDetector.h"
#include "runner/DropZoneResourceStack.h"
#include "runner/FinishRunnerLevelIsland.h"
#include "runner/MidRunnerLevelIsland.h"
#include "runner/MultiplierGate.h"
#include "runner/RunnerEndTrigger.h"
#include "runner/RunnerLevelEnterGate.h"
#include "runner/RunnerPresserObstacle.h"
#include "runner/RunnerShredderObstacle.h"
#include "runner/StartRunnerLevelIsland.h"
#include "runner/UpgradeGate.h"
#include "ui/BillboardUI.h"

namespace gy::runner_islands {

using world_kit::Box;

namespace {

// The track is 10 wide and centred on x = 0, so the half width is 5 and the two lane centres fall
// at x = −2.5 and x = 2.5.
constexpr float kHalfWidth = kIslandWidth * 0.5f;
constexpr float kHalfLength = kIslandLength * 0.5f;
constexpr float kLane = kHalfWidth * 0.5f;  // the centre of the left (−) or right (+) half of the track
constexpr float kGateHeight = 2.6f;
// The start island's sign number `level` (counted from 0) marks cargo types 0 to `level`, so the
// last of these five reaches type 4 and CargoType needs at least that many values.
constexpr int kSignLevels = 5;
constexpr Vec3 kCarCollider{1.6f, 1.0f, 2.2f};

// Materials and the arm mesh shared by the templates. The factories hold it by shared_ptr, so it
// lives as long as one of them does, and changing a material at run time shows on each island and
// car that uses it.
struct Look {
    // Indexed by the CargoType value. BuildCar makes its models in this order, so the same index
    // finds the paint, the model and the roof mark.
    std::array<std::shared_ptr<Material>, kCargoTypeCount> paint;
    std::shared_ptr<Material> deck = Material::Create("Runner deck", Color::Hex(0x4A5361));
    std::shared_ptr<Material> edge = Material::Create("Runner edge", Color::Hex(0xF2C14E));
    std::shared_ptr<Material> steel = Material::Create("Runner steel", Color::Hex(0x8A93A0));
    std::shared_ptr<Material> danger = Material::Create("Runner danger", Color::Hex(0xD64541));
    std::shared_ptr<Material> dark = Material::Create("Runner dark", Color::Hex(0x262B33));
    std::shared_ptr<Material> good = Material::Create("Runner good gate", Color::Hex(0x3FA7F5, 0.55f));
    std::shared_ptr<Material> upgrade = Material::Create("Runner upgrade gate", Color::Hex(0x9B59D0, 0.55f));
    std::shared_ptr<Material> drop = Material::Create("Runner drop gate", Color::Hex(0x2ECC71));
    std::shared_ptr<Material> band = Material::Create("Runner band", Color::Hex(0x30363F));
    std::shared_ptr<Material> garage = Material::Create("Runner garage", Color::Hex(0xC8553D));
    std::shared_ptr<Material> tyre = Material::Create("Runner tyre", Color::Hex(0x1B1B1F));
    std::shared_ptr<Material> glass = Material::Create("Runner glass", Color::Hex(0x22313F));
    std::shared_ptr<Mesh> arm = ArmMesh();

    Look() {
        // The member initialisers have already run at this point, so the deck and band materials
        // exist and can be given their stripes below. The paints wait for this loop because each
        // takes its colour from its own cargo type.
        for (int i = 0; i < kCargoTypeCount; ++i) {
            paint[static_cast<std::size_t>(i)] =
                Material::Create("Runner car " + std::to_string(i), GetColor(static_cast<CargoType>(i)));
        }
        deck->pattern = MaterialPattern::Stripes;
        deck->patternColor = Color::Hex(0x434B58);
        deck->textureScale = {1.0f, 8.0f};
        band->pattern = MaterialPattern::Stripes;
        band->patternColor = Color::Hex(0x4A525E);
        band->textureScale = {1.0f, 12.0f};
    }

    // A drop gate's arm: a post whose first deformation squeezes it towards the track.
    static std::shared_ptr<Mesh> ArmMesh() {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "Drop gate arm";
        // The unit box is centred at y = 0.5 and so stands on y = 0: when DropGate scales the arm
        // to 2.4 high it grows upwards only, and its foot stays on the track.
        MeshFactory::AddBox(*mesh, {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
        mesh->AddBlendShape("Squeeze", [](Vec3 p) { return Vec3{-p.x * 2.0f, 0.0f, 0.0f}; });
        return mesh;
    }
};

// A label standing upright on `parent`, readable from behind it (from −Z) or, as a billboard, from the camera.
Text* Sign(Transform& parent, const std::string& text, Vec3 at, float width, Color color, bool billboard) {
    // The canvas gets 100 units for each unit of `width`, while its height stays 120 whatever the
    // text. A caller with a longer text passes a larger width: "DROP" takes 3, "LEVEL 1" takes 5.
    RectTransform& canvas = world_kit::WorldCanvas("Sign", &parent, {width * 100.0f, 120.0f});
    canvas.SetLocalPosition(at);
    if (billboard) canvas.gameObject().AddComponent<BillboardUI>();
    auto* label = canvas.gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = 90.0f;
    label->bold = true;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// A trigger reports overlaps without pushing back, so the vehicle drives through cars, gates and
// obstacles and their components decide what follows. The size is in the object's own units and
// grows with its scale.
BoxCollider* Trigger(GameObject& go, Vec3 size) {
    auto* box = go.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return box;
}

GameObject* Deck(const char* name, Transform* parent, const Look& look) {
    GameObject* root = GameObject::Create(name, parent);
    // The slab is 0.1 thick and centred at y = −0.05, which puts its top at y = 0. The other
    // builders count their heights from there, so a change of thickness has to move the centre
    // too.
    Box("Deck", &root->transform(), {0.0f, -0.05f, 0.0f}, {kIslandWidth, 0.1f, kIslandLength}, look.deck);
    // Each strip is centred on the deck's border, so half of its 0.3 width hangs outside. No
    // collider is added to it here: it shows the border but is not set up to hold the vehicle
    // back.
    for (float x : {-kHalfWidth, kHalfWidth}) {
        Box("Edge", &root->transform(), {x, 0.05f, 0.0f}, {0.3f, 0.2f, kIslandLength}, look.edge);
    }
    return root;
}

// The root carries the body, the trigger and the logic, with one model per cargo type below it.
// The body is kinematic because code moves the car, not forces. SetCarLevel runs last, once
// carModels is full.
GameObject* BuildCar(Transform* parent, const Look& look) {
    GameObject* root = GameObject::Create("CollectableCar", parent);
    root->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* car = root->AddComponent<CollectableCar>();
    car->carCollider = Trigger(*root, kCarCollider);
    root->AddComponent<CollectableCarCollisionDetector>();
    car->modelHolder = &GameObject::Create("Models", &root->transform())->transform();
    for (const auto& paint : look.paint) {
        GameObject* model = GameObject::Create("Model", car->modelHolder);
        // One material for each part of the car mesh. Their order has to match the order of the
        // parts in MeshFactory::Car, or the tyres would take the paint.
        model->AddComponent<MeshRenderer>(MeshFactory::Car(), paint)->materials = {paint, look.tyre, look.glass};
        car->carModels.push_back(&model->transform());
    }
    // Each level's car wears its colour's mark on the cabin roof.
    for (std::size_t i = 0; i < car->carModels.size(); ++i) {
        AddCargoMark(*car->carModels[i], static_cast<CargoType>(i), {0.0f, 0.8f, -0.1f}, 0.6f);
    }
    car->SetCarLevel(0);
    return root;
}

// Has the signature of a template factory, so Register passes it on directly; it needs no Look
// because it brings its own colour. The sparks of the burst live 0.6, as long as the system runs,
// so none outlasts it.
GameObject* BuildMetalExplosion(Transform* parent) {
    GameObject* root = GameObject::Create("MetalExplosion", parent);
    auto* sparks = root->AddComponent<ParticleSystem>();
    sparks->burstCount = 14;
    sparks->startSpeed = 5.0f;
    sparks->startSize = 0.25f;
    sparks->startLifetime = 0.6f;
    sparks->duration = 0.6f;
    sparks->spreadAngle = 70.0f;
    sparks->startColor = Color::Hex(0xB0B6BF);
    return root;
}

// Makes a burst as a child of one gate or obstacle, with the caller keeping the returned pointer
// in its component. BuildMetalExplosion differs in being the root of an object of its own.
ParticleSystem* Burst(Transform& parent, Vec3 at, Color color) {
    GameObject* go = GameObject::Create("Burst", &parent);
    go->transform().SetLocalPosition(at);
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->burstCount = 18;
    burst->startSpeed = 5.0f;
    burst->startSize = 0.22f;
    burst->spreadAngle = 60.0f;
    burst->startColor = color;
    return burst;
}

// Loose cars standing in a column along the island at `x`, from z on, `count` of them 2.5 apart.
void Cars(MidRunnerLevelIsland& island, const Look& look, float x, float z, int count) {
    // Four cars from z = −5 stand at −5, −2.5, 0 and 2.5. Besides being children of the island
    // they are entered in its collectableCars; a car built without that step would be missing from
    // the list.
    for (int i = 0; i < count; ++i) {
        GameObject* car = BuildCar(&island.transform(), look);
        car->transform().SetLocalPosition({x, 0.0f, z + 2.5f * static_cast<float>(i)});
        island.collectableCars.push_back(car->GetComponent<CollectableCar>());
    }
}

// A gate frame across one half of the track (x the half's centre), its trigger the opening.
template <typename TGate>
TGate* Gate(Transform& island, const Look& look, float x, float z, const std::shared_ptr<Material>& glass,
            const std::string& caption) {
    // The trigger and the pane are 4.6 wide, 0.4 less than half the track. Two gates side by side
    // therefore cover x = −4.8 to −0.2 and 0.2 to 4.8, and their triggers never overlap.
    GameObject* go = GameObject::Create("Gate", &island);
    go->transform().SetLocalPosition({x, 0.0f, z});
    auto* gate = go->AddComponent<TGate>();
    gate->gateCollider = Trigger(*go, {kLane * 2.0f - 0.4f, 2.0f, 0.6f});
    // The visible parts hang from a holder below the root, apart from the trigger, so the model
    // can be moved or hidden while the trigger stays as it is.
    gate->modelHolder = &GameObject::Create("Model", &go->transform())->transform();
    Box("Pane", gate->modelHolder, {0.0f, kGateHeight * 0.5f, 0.0f}, {kLane * 2.0f - 0.4f, kGateHeight, 0.1f}, glass);
    for (float side : {-1.0f, 1.0f}) {
        Box("Post", gate->modelHolder, {side * (kLane - 0.2f), kGateHeight * 0.5f, 0.0f}, {0.25f, kGateHeight, 0.25f},
            look.steel);
    }
    // The pane's near face is at z = −0.05, so a sign at −0.1 stands just in front of it, on the
    // side the vehicle comes from.
    if (!caption.empty()) Sign(*gate->modelHolder, caption, {0.0f, kGateHeight * 0.6f, -0.1f}, 4.0f, Color::white(), false);
    return gate;
}

AdderGate* Adder(Transform& island, const Look& look, float x, float z, int min, int max) {
    // The order in here matters: the range and both texts have to be in place before the OnEnable
    // call at the end. A multiplier's caption is written once when it is built, but this gate is
    // handed its text and fills it in itself.
    auto* gate = Gate<AdderGate>(island, look, x, z, look.good, "");
    gate->minAddAmount = min;
    gate->maxAddAmount = max;
    gate->amountText = Sign(*gate->modelHolder, "", {0.0f, kGateHeight * 0.6f, -0.1f}, 4.0f, Color::white(), false);
    // The flying text has a node of its own above the pane. It is switched off as soon as its sign
    // is built, so nothing floats over the gate until the node is made active.
    GameObject* flyer = GameObject::Create("Flying text", &gate->transform());
    flyer->transform().SetLocalPosition({0.0f, kGateHeight + 0.5f, 0.0f});
    gate->flyingPriceText = Sign(flyer->transform(), "", {}, 3.0f, Color::Hex(0xF2C14E), true);
    flyer->SetActive(false);
    gate->gateParticle = Burst(gate->transform(), {0.0f, 1.0f, 0.0f}, Color::Hex(0x3FA7F5));
    // The texts are filled when the gate is enabled, which happened before they existed.
    gate->OnEnable();
    return gate;
}

MultiplierGate* Multiplier(Transform& island, const Look& look, float x, float z, int factor) {
    // The caption and the amount come from the same argument, so a factor of 3 reads "x3" and
    // counts as 3. The caption is not written again, so changing `amount` later would leave the
    // old number on the pane.
    auto* gate = Gate<MultiplierGate>(island, look, x, z, look.good, "x" + std::to_string(factor));
    gate->amount = factor;
    return gate;
}

CarDropGate* DropGate(Transform& island, const Look& look, float x, float z, float width, DropGateSide side) {
    GameObject* go = GameObject::Create("Drop gate", &island);
    go->transform().SetLocalPosition({x, 0.0f, z});
    auto* gate = go->AddComponent<CarDropGate>();
    gate->_side = side;
    gate->gateCollider = Trigger(*go, {width, 2.0f, 0.8f});
    // The whole gate is its own model here, unlike in Gate: moving or hiding the holder also acts
    // on the trigger, the arms, the lintel and the sign.
    gate->modelHolder = &go->transform();
    auto* animator = go->AddComponent<CarDropGateAnimator>();
    for (float s : {-1.0f, 1.0f}) {
        GameObject* arm = GameObject::Create("Arm", &go->transform());
        // For a width of 5 the arms are centred at x = −2.2 and 2.2. Being 0.6 wide they reach out
        // to 2.5, level with the ends of the trigger, and their tops at 2.4 run slightly into the
        // lintel, which starts at 2.35.
        arm->transform().SetLocalPosition({s * (width * 0.5f - 0.3f), 0.0f, 0.0f});
        arm->transform().SetLocalScale({0.6f, 2.4f, 0.8f});
        animator->arms.push_back(arm->AddComponent<MeshRenderer>(look.arm, look.drop));
    }
    Box("Lintel", &go->transform(), {0.0f, 2.5f, 0.0f}, {width, 0.3f, 0.8f}, look.drop);
    Sign(go->transform(), "DROP", {0.0f, 3.1f, -0.1f}, 3.0f, Color::white(), false);
    animator->expParticle = Burst(go->transform(), {0.0f, 1.5f, 0.0f}, Color::Hex(0x2ECC71));
    return gate;
}

// Makes the component, its trigger and its hit burst, then the boxes of the types whose look is
// fixed. TObstacle lets Presser and Shredder ask for their own component class; their types reach
// the default branch because those two builders add their parts afterwards.
template <typename TObstacle = RunnerStationaryObstacle>
TObstacle* Obstacle(Transform& island, ObstacleType type, float x, float z, Vec3 size, const Look& look) {
    GameObject* go = GameObject::Create("Obstacle", &island);
    go->transform().SetLocalPosition({x, 0.0f, z});
    auto* obstacle = go->AddComponent<TObstacle>();
    obstacle->obstacleType = type;
    obstacle->obstacleCollider = Trigger(*go, size);
    obstacle->hitParticle = Burst(go->transform(), {0.0f, 1.0f, 0.0f}, Color::Hex(0xFFB347));
    switch (type) {
        case ObstacleType::CHAIN_SAW:
            Box("Saw", &go->transform(), {0.0f, 0.8f, 0.0f}, {size.x, 1.6f, 0.15f}, look.danger);
            Box("Base", &go->transform(), {0.0f, 0.1f, 0.0f}, {size.x, 0.2f, size.z}, look.dark);
            break;
        case ObstacleType::TRAP:
        case ObstacleType::TRAP2:
            Box("Plate", &go->transform(), {0.0f, 0.1f, 0.0f}, {size.x, 0.2f, size.z}, look.dark);
            // The spikes are set at fractions of the width: for a size of 3 they stand at x =
            // −0.9, 0 and 0.9. Their feet at y = 0.1 are sunk into the 0.2 thick plate, so no gap
            // shows.
            for (float sx : {-0.3f, 0.0f, 0.3f}) {
                Box("Spike", &go->transform(), {sx * size.x, 0.45f, 0.0f}, {0.25f, 0.7f, 0.25f}, look.danger);
            }
            break;
        default:
            break;
    }
    return obstacle;
}

RunnerPresserObstacle* Presser(Transform& island, float z, const Look& look) {
    // It stands in the middle of the track. The trigger covers x = −1.5 to 1.5 and the pillars end
    // at 1.85, which leaves 3.15 of deck free on each side for steering round it.
    auto* presser = Obstacle<RunnerPresserObstacle>(island, ObstacleType::PRESSER, 0.0f, z, {3.0f, 2.0f, 1.6f}, look);
    Box("Head", &presser->transform(), {0.0f, 1.4f, 0.0f}, {3.0f, 0.8f, 1.6f}, look.danger);
    for (float sx : {-1.7f, 1.7f}) Box("Pillar", &presser->transform(), {sx, 1.2f, 0.0f}, {0.3f, 2.4f, 0.3f}, look.steel);
    presser->hitParticle2 = Burst(presser->transform(), {-1.0f, 0.5f, 0.0f}, Color::Hex(0xB0B6BF));
    presser->hitParticle3 = Burst(presser->transform(), {1.0f, 0.5f, 0.0f}, Color::Hex(0xB0B6BF));
    return presser;
}

RunnerShredderObstacle* Shredder(Transform& island, float x, float z, const Look& look) {
    auto* shredder =
        Obstacle<RunnerShredderObstacle>(island, ObstacleType::SHREDDER2, x, z, {3.2f, 2.0f, 1.2f}, look);
    // Each half's node sits at the trigger's outer edge, x = −1.6 or 1.6, and its jaw is set 0.8
    // back inwards, so the two 1.6 wide jaws meet at x = 0. Moving or turning a half thus works
    // from its outer edge, not from the middle of the jaw.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* half = GameObject::Create(side < 0 ? "Left half" : "Right half", &shredder->transform());
        half->transform().SetLocalPosition({side * 1.6f, 0.0f, 0.0f});
        Box("Jaw", &half->transform(), {-side * 0.8f, 0.7f, 0.0f}, {1.6f, 1.4f, 1.0f}, look.danger);
        (side < 0 ? shredder->leftShredderParent : shredder->rightShredderParent) = &half->transform();
    }
    return shredder;
}

// The middle islands, each a function of its own island and the shared look.
using IslandContent = std::function<void(MidRunnerLevelIsland&, const Look&)>;

// One row of a template list. The name is a bare pointer that the factories copy, so it has to be
// a literal or another string that outlives them.
struct MidTemplate {
    const char* name;
    IslandContent content;
};

// The list is built on the first call and kept, so the getters and Register may run in either
// order and the addresses handed out stay valid. The look comes in as an argument, which lets the
// names be read before any material exists.
const std::vector<MidTemplate>& DefaultTemplates() {
    static const std::vector<MidTemplate> templates{
        {"RunnerIslandSawRight",
         [](MidRunnerLevelIsland& island, const Look& look) {
             // The line of cars runs along the left half past the saw, which covers x = 1 to 4 on
             // the right. Steering for the cars is also the way round the saw.
             Cars(island, look, -kLane, -5.0f, 4);
             Obstacle(island.transform(), ObstacleType::CHAIN_SAW, kLane, 1.0f, {3.0f, 2.0f, 0.6f}, look);
         }},
        {"RunnerIslandTrapLeft",
         [](MidRunnerLevelIsland& island, const Look& look) {
             Cars(island, look, kLane, -5.0f, 4);
             Obstacle(island.transform(), ObstacleType::TRAP, -kLane, 0.0f, {3.0f, 2.0f, 2.0f}, look);
         }},
        {"RunnerIslandPresser",
         [](MidRunnerLevelIsland& island, const Look& look) {
             // The cars stand at z = −6 and −3.5 in both lanes, all before the presser at z = 3,
             // so the vehicle is near one side or the other when it gets there.
             Cars(island, look, -kLane, -6.0f, 2);
             Cars(island, look, kLane, -6.0f, 2);
             Presser(island.transform(), 3.0f, look);
         }},
        {"RunnerIslandShredder",
         [](MidRunnerLevelIsland& island, const Look& look) {
             Cars(island, look, 0.0f, -6.5f, 2);
             // Set 0.4 nearer the middle than the lane's centre: its 3.2 wide trigger reaches from
             // x = −3.7 to −0.5, clear of the cars at x = 2.5 beside it.
             Shredder(island.transform(), -kLane + 0.4f, 2.5f, look);
             Cars(island, look, kLane, 0.0f, 2);
         }},
    };
    return templates;
}

const std::vector<MidTemplate>& UpgradeTemplates() {
    static const std::vector<MidTemplate> templates{
        {"RunnerIslandUpgrade",
         [](MidRunnerLevelIsland& island, const Look& look) {
             // The two cars lead along the right half towards the trap at z = 2, while the upgrade
             // gate is on the left. Taking both means changing lanes between the second car at z =
             // −3.5 and the gate at z = 1.
             Cars(island, look, kLane, -6.0f, 2);
             Gate<UpgradeGate>(island.transform(), look, -kLane, 1.0f, look.upgrade, "UPGRADE");
             Obstacle(island.transform(), ObstacleType::TRAP2, kLane, 2.0f, {3.0f, 2.0f, 1.5f}, look);
         }},
    };
    return templates;
}

const std::vector<MidTemplate>& RecycleTemplates() {
    static const std::vector<MidTemplate> templates{
        {"RunnerIslandDropLeft",
         [](MidRunnerLevelIsland& island, const Look& look) {
             // The gate is exactly half the track wide, x = −5 to 0, so a vehicle on the right
             // half can pass it. It is also listed in carDropGates, since being a child of the
             // island does not enter it there.
             island.carDropGates.push_back(DropGate(island.transform(), look, -kLane, 0.0f, kLane * 2.0f, DropGateSide::LEFT));
             Cars(island, look, kLane, -5.0f, 4);
         }},
        {"RunnerIslandDropRight",
         [](MidRunnerLevelIsland& island, const Look& look) {
             island.carDropGates.push_back(DropGate(island.transform(), look, kLane, 0.0f, kLane * 2.0f, DropGateSide::RIGHT));
             Cars(island, look, -kLane, -5.0f, 4);
         }},
    };
    return templates;
}

const std::vector<MidTemplate>& AdderAndMultiplierTemplates() {
    static const std::vector<MidTemplate> templates{
        {"RunnerIslandAdderTimesTwo",
         [](MidRunnerLevelIsland& island, const Look& look) {
             Cars(island, look, 0.0f, -6.5f, 1);
             // The two gates stand abreast at z = 1, so the half the vehicle drives on picks the
             // gate. Moving one of them in z would let the vehicle take both.
             Adder(island.transform(), look, -kLane, 1.0f, 2, 6);
             Multiplier(island.transform(), look, kLane, 1.0f, 2);
         }},
        {"RunnerIslandTimesThreeSaw",
         [](MidRunnerLevelIsland& island, const Look& look) {
             Cars(island, look, -kLane, -6.5f, 2);
             Multiplier(island.transform(), look, -kLane, 1.0f, 3);
             Obstacle(island.transform(), ObstacleType::CHAIN_SAW, kLane, 1.0f, {3.0f, 2.0f, 0.6f}, look);
         }},
    };
    return templates;
}

// Copies the names in list order from the very rows that RegisterMiddle registers, so a new island
// needs one row and no second entry elsewhere.
std::vector<std::string> NamesOf(const std::vector<MidTemplate>& templates) {
    std::vector<std::string> names;
    for (const MidTemplate& t : templates) names.emplace_back(t.name);
    return names;
}

GameObject* BuildStartIsland(Transform* parent, const Look& look) {
    GameObject* root = Deck(kStartIsland, parent, look);
    Transform& island = root->transform();
    auto* start = root->AddComponent<StartRunnerLevelIsland>();
    // The garage at the back: walls either side of the way in, the enter gate inside, the door in the opening.
    constexpr float kGarageDepth = 4.0f;
    // The walls are 0.4 thick, so moving their centres out by 0.2 leaves exactly kGarageWidth
    // between the inner faces: they stand from x = 2.6 to 3.0 on each side. The roof adds 0.8 to
    // the width to reach both outer faces.
    const float wallX = kGarageWidth * 0.5f + 0.2f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* wall = Box("Garage wall", &island, {side * wallX, 1.2f, kGarageBack + kGarageDepth * 0.5f},
                               {0.4f, 2.4f, kGarageDepth}, look.garage);
        wall->AddComponent<BoxCollider>();
    }
    Box("Garage roof", &island, {0.0f, 2.5f, kGarageBack + kGarageDepth * 0.5f}, {kGarageWidth + 0.8f, 0.2f, kGarageDepth},
        look.garage);
    GameObject* gate = GameObject::Create("Enter gate", &island);
    // The garage runs from z = −8 to −4 and this puts the trigger at −6.2 to −5.0, so the vehicle
    // has already passed the door's place at −7.7 when its front touches it.
    gate->transform().SetLocalPosition({0.0f, 0.0f, kGarageBack + kGarageDepth * 0.6f});
    Trigger(*gate, {kGarageWidth, 2.0f, 1.2f});
    gate->AddComponent<RunnerLevelEnterGate>();

    GameObject* door = GameObject::Create("Garage door", &island);
    door->transform().SetLocalPosition({0.0f, 0.0f, kGarageBack + 0.3f});
    // The garage starts open: a height scale of 0 folds the door flat at the floor. The door box
    // stands on its node's origin, from 0 to 2.3, so bringing the scale back to 1 raises it from
    // the floor up.
    door->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    Box("Door", &door->transform(), {0.0f, 1.15f, 0.0f}, {kGarageWidth, 2.3f, 0.15f}, look.steel);
    start->garageGateModel = &door->transform();
    // The blocking collider has an object of its own because the door's zero scale would flatten
    // one placed on it. It starts disabled to match the open door.
    GameObject* doorBlock = GameObject::Create("Garage door collider", &island);
    doorBlock->transform().SetLocalPosition(door->transform().localPosition());
    auto* block = doorBlock->AddComponent<BoxCollider>();
    block->SetSize({kGarageWidth, 2.0f, 0.4f});
    block->SetEnabled(false);
    start->garageCollider = block;

    // All the signs stand at the same spot and enter gateLevels in order, so index 0 is "LEVEL 1".
    // An entry put in out of order would show the wrong number and the wrong colours.
    for (int level = 0; level < kSignLevels; ++level) {
        GameObject* sign = GameObject::Create("Level sign", &island);
        sign->transform().SetLocalPosition({0.0f, 0.0f, kGarageBack - 0.5f});
        Sign(sign->transform(), "LEVEL " + std::to_string(level + 1), {0.0f, 3.6f, 0.0f}, 5.0f, Color::Hex(0xF2C14E), true);
        // The colours this level's cars come in, marked on the roof: colour is never the only cue.
        constexpr float kMarkSpacing = 0.9f;
        // Centres the row of marks on the sign: level index 2 has three marks at x = −0.9, 0 and
        // 0.9. In z they sit 2.5 ahead of the sign, at the middle of the roof, and at y = 2.62
        // just above its top at 2.6.
        const float firstX = -kMarkSpacing * static_cast<float>(level) * 0.5f;
        for (int colour = 0; colour <= level; ++colour) {
            AddCargoMark(sign->transform(), static_cast<CargoType>(colour),
                         {firstX + kMarkSpacing * static_cast<float>(colour), 2.62f, kGarageDepth * 0.5f + 0.5f}, 0.75f);
        }
        start->gateLevels.push_back(sign);
    }
    // Turned a quarter about X, the text lies flat on the deck ahead of the garage, raised by 0.05
    // so that the deck does not hide it.
    Sign(island, "GO!", {0.0f, 0.05f, 5.0f}, 3.0f, Color::white(), false)->transform().SetLocalRotation(
        Quat::Euler(90.0f, 0.0f, 0.0f));
    return root;
}

GameObject* BuildFinishIsland(Transform* parent, const Look& look) {
    GameObject* root = Deck(kFinishIsland, parent, look);
    Transform& island = root->transform();
    auto* finish = root->AddComponent<FinishRunnerLevelIsland>();
    // Two gates, each half the track wide, close the whole width at z = −5, so the vehicle has to
    // pass under one of them before it reaches the drop zone.
    finish->dropGate = DropGate(island, look, -kLane, -5.0f, kLane * 2.0f, DropGateSide::LEFT);
    DropGate(island, look, kLane, -5.0f, kLane * 2.0f, DropGateSide::RIGHT);

    GameObject* zone = GameObject::Create("Car drop zone", &island);
    zone->transform().SetLocalPosition({0.0f, 0.0f, kDropZoneZ});
    // The island and the drop zone point at each other, so both links have to be set; the two
    // stacks are filled in by the loop below.
    finish->_dropZone = zone->AddComponent<CarDropZone>();
    finish->_dropZone->finishRunnerLevelIsland = finish;
    // The bands run on past the island's end, through the yard's wall, up to the container's two grids.
    constexpr float kBandLength = 12.0f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* band = GameObject::Create(side < 0 ? "Left band" : "Right band", &zone->transform());
        band->transform().SetLocalPosition({side * kBandX, 0.0f, 0.0f});
        // The belt reaches from 1 behind the band's origin to 11 ahead of it. With the zone at z =
        // −1 that is z = −2 to 10 on the island, 2 beyond the deck's end at 8, while the stack
        // starts at the band's origin.
        Box("Belt", &band->transform(), {0.0f, 0.06f, kBandLength * 0.5f - 1.0f}, {1.4f, 0.12f, kBandLength}, look.band);
        auto* stack = band->AddComponent<DropZoneResourceStack>();
        stack->stackStartPivot = &band->transform();
        (side < 0 ? finish->_dropZone->leftStack : finish->_dropZone->rightStack) = stack;
    }

    GameObject* end = GameObject::Create("End trigger", &island);
    end->transform().SetLocalPosition({0.0f, 0.0f, kEndTriggerZ});
    // As wide as the deck, so the run cannot go past its side. It lies between z = 6.4 and 7.2,
    // before the deck ends at 8.
    Trigger(*end, {kIslandWidth, 2.0f, 0.8f});
    end->AddComponent<RunnerEndTrigger>();
    Box("Finish line", &island, {0.0f, 0.02f, kEndTriggerZ}, {kIslandWidth, 0.04f, 0.5f}, look.edge);
    return root;
}

void RegisterMiddle(Templates& templates, const std::vector<MidTemplate>& list, const std::shared_ptr<Look>& look) {
    for (const MidTemplate& t : list) {
        // The factory takes copies of the name and the content and a share of the look, so it does
        // not depend on the arguments of this call. The island component is added before the
        // content runs, because the content writes cars and gates into its lists.
        templates.Register(t.name, [name = t.name, content = t.content, look](Transform* parent) {
            GameObject* root = Deck(name, parent, *look);
            content(*root->AddComponent<MidRunnerLevelIsland>(), *look);
            return root;
        });
    }
}

}  // namespace

// Has to run before anything asks for one of these templates by name, the car pool included. Each
// lambda keeps its own share of the look, which is why it survives the end of this function.
void Register(Templates& templates) {
    auto look = std::make_shared<Look>();
    templates.Register("CollectableCar", [look](Transform* parent) { return BuildCar(parent, *look); });
    templates.Register("MetalExplosion", BuildMetalExplosion);
    templates.Register(kStartIsland, [look](Transform* parent) { return BuildStartIsland(parent, *look); });
    templates.Register(kFinishIsland, [look](Transform* parent) { return BuildFinishIsland(parent, *look); });
    for (const auto* list : {&DefaultTemplates(), &UpgradeTemplates(), &RecycleTemplates(), &AdderAndMultiplierTemplates()}) {
        RegisterMiddle(templates, *list, look);
    }
}

std::vector<std::string> DefaultIslands() { return NamesOf(DefaultTemplates()); }
std::vector<std::string> UpgradeGatedIslands() { return NamesOf(UpgradeTemplates()); }
std::vector<std::string> RecycleGatedIslands() { return NamesOf(RecycleTemplates()); }
std::vector<std::string> AdderAndMultiplierGatedIslands() { return NamesOf(AdderAndMultiplierTemplates()); }

}  // namespace gy::runner_islands
