/*
 * Assembles the forklift workers, the stations that hire them and the floor they drive on, out of
 * primitive meshes and engine components. Worker templates are registered once and build a
 * complete forklift each time they are instantiated, sharing one set of materials. A factory
 * builder makes sure the templates and the scene's manager exist, places its root and station,
 * collects the transforms where workers load, and finally lists the factory with the manager under
 * its id. The navigation floor is built separately, with the same agent radius the workers carry.
 */
#include "content/WorkerFactoryBuilder.h"

#include <array>
#include <memory>

#include "carrying/PlayerInsideTrigger.h"
#include "carrying/ResourceContainer.h"
#include "content/FloorPadBuilder.h"
#include "content/WorldKit.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "production/ConveyorMachineFactory.h"
#include "sales/ParkPoint.h"
#include "sales/ParkingArea.h"
#include "sales/SaleArea.h"
#include "workers/NPCDisappearVFXArea.h"
#include "workers/NPCFactory.h"
#include "workers/NPCManager.h"
#include "workers/NPCSlave.h"
#include "workers/PlayerNavObstacle.h"
#include "workers/SaleNPCFactory.h"
#include "workers/SaleNPCManager.h"
#include "workers/SaleNPCSlave.h"

namespace gy {

namespace {

// Serves as the registration key, the key EnsureTemplates checks and the name of the worker's root
// object.
constexpr const char* kProductionTemplate = "NPCSlave";
constexpr const char* kSaleTemplate = "SaleNPCSlave";
// Loads left aboard when a zone did not take them pile up to this many, then loading pauses.
constexpr int kProductionStackLimit = 6;
constexpr int kSaleStackLimit = 1;
constexpr float kStackSpacing = 0.65f;
constexpr float kTouchRadius = 0.9f;
// Shared by the agents and the navigation surface, so the clearance kept from walls fits the body
// that drives there.
constexpr float kAgentRadius = 0.6f;
constexpr float kStationSide = 2.5f;
constexpr float kModelScale = 1.35f;  // the forklift is modelled a metre long; this reads at phone size
constexpr Vec3 kDisplayForkliftOffset{0.0f, 0.0f, 2.2f};  // behind the pad, seen over it from the camera
constexpr Vec3 kLoadingAreaSize{2.4f, 1.0f, 2.4f};
// An upper limit: a parking with two park points gives a sale factory two loading points, not
// three.
constexpr int kSalePickupPoints = 3;

const Color kFrame = Color::Hex(0x2E3138);
const Color kSteel = Color::Hex(0x9AA1AB);
const Color kTyre = Color::Hex(0x16171A);
const Color kSeat = Color::Hex(0x4A3B32);
const Color kArrow = Color::Hex(0xFFD23F);

// The materials every forklift shares, so the renderer draws all forklifts of a colour together.
struct ForkliftLook {
    std::array<std::shared_ptr<Material>, kCargoTypeCount> paint;
    std::shared_ptr<Material> frame = Material::Create("Forklift frame", kFrame);
    std::shared_ptr<Material> steel = Material::Create("Forklift steel", kSteel);
    std::shared_ptr<Material> tyre = Material::Create("Forklift tyre", kTyre);
    std::shared_ptr<Material> seat = Material::Create("Forklift seat", kSeat);
    std::shared_ptr<Material> arrow = Material::Create("Worker arrow", kArrow);
    // The alpha of 0.35 needs the transparent flag as well, which the constructor sets.
    std::shared_ptr<Material> faded = Material::Create("Forklift faded", Color::white().WithAlpha(0.35f));

    // Paint is indexed by the numeric value of CargoType, so the enum has to run from 0 without
    // gaps up to kCargoTypeCount - 1. A new colour gets its paint here once the count includes it.
    ForkliftLook() {
        for (int i = 0; i < kCargoTypeCount; ++i) {
            paint[static_cast<std::size_t>(i)] = Material::Create("Forklift paint", GetColor(static_cast<CargoType>(i)));
        }
        faded->transparent = true;
    }
};

// Position, rotation and scale are local to `model`, so a part moves and scales with the forklift
// it belongs to. The mesh and material are taken by value: the caller's shared pointers stay
// usable for the next part while the renderer takes over these copies.
void Part(const char* name, Transform& model, std::shared_ptr<Mesh> mesh, Vec3 at, Vec3 size,
          std::shared_ptr<Material> material, Quat rotation = Quat::identity()) {
    GameObject* part = GameObject::Create(name, &model);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalRotation(rotation);
    part->transform().SetLocalScale(size);
    part->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

// A forklift facing +Z about a metre long: painted body and counterweight, an open cab with its roof, the
// mast and the two forks in front, four tyres.
GameObject* BuildForkliftModel(Transform& parent, const ForkliftLook& look, CargoType type) {
    GameObject* model = GameObject::Create("Forklift", &parent);
    Transform& m = model->transform();
    const auto cube = MeshFactory::Cube();
    Part("Body", m, cube, {0.0f, 0.38f, -0.05f}, {0.8f, 0.42f, 1.0f}, look.paint[static_cast<std::size_t>(type)]);
    Part("Counterweight", m, cube, {0.0f, 0.45f, -0.58f}, {0.82f, 0.5f, 0.22f}, look.frame);
    Part("Seat", m, cube, {0.0f, 0.7f, -0.25f}, {0.36f, 0.2f, 0.3f}, look.seat);
    // One pass per side, mirrored by the sign of x. The mast and forks sit further in by scaling
    // the same x: with 0.34 the post stands at 0.34, the upright at 0.238 and the fork at 0.17.
    for (float x : {-0.34f, 0.34f}) {
        for (float z : {-0.45f, 0.2f}) Part("Post", m, cube, {x, 0.92f, z}, {0.06f, 0.66f, 0.06f}, look.frame);
        Part("Upright", m, cube, {x * 0.7f, 0.75f, 0.5f}, {0.08f, 1.1f, 0.08f}, look.steel);
        Part("Fork", m, cube, {x * 0.5f, 0.12f, 0.82f}, {0.1f, 0.05f, 0.62f}, look.steel);
    }
    // Painted too: seen from the camera above, the roof is what tells a worker's colour.
    Part("Roof", m, cube, {0.0f, 1.27f, -0.12f}, {0.78f, 0.06f, 0.78f}, look.paint[static_cast<std::size_t>(type)]);
    Part("Crossbar", m, cube, {0.0f, 1.2f, 0.5f}, {0.5f, 0.08f, 0.08f}, look.steel);
    // A quarter turn about z lays the cylinder's own y axis across the model. The middle value of
    // the tyre's size, 0.14, therefore becomes its width, and the two 0.34 values span the wheel.
    // Its centre height of 0.17 is half of that, which rests the tyre on the model's ground level.
    const Quat sideways = Quat::Euler(0.0f, 0.0f, 90.0f);
    for (float x : {-0.4f, 0.4f}) {
        for (float z : {-0.4f, 0.3f}) Part("Tyre", m, MeshFactory::Cylinder(), {x, 0.17f, z}, {0.34f, 0.14f, 0.34f}, look.tyre, sideways);
    }
    return model;
}

// Besides looping, `loop` selects the whole look: a looping system gives small, slow puffs in a 40
// degree spread, a single one gives larger, faster puffs in all directions. Callers set either a
// rate with no burst, for trails, or a burst with no rate, for the smoke.
ParticleSystem* Dust(GameObject& at, int burst, float rate, bool loop) {
    auto* dust = at.AddComponent<ParticleSystem>();
    dust->playOnAwake = true;
    dust->loop = loop;
    dust->burstCount = burst;
    dust->emissionRate = rate;
    dust->startSpeed = loop ? 0.4f : 2.0f;
    dust->startSize = loop ? 0.18f : 0.3f;
    dust->startColor = Color::Hex(0xC9C2B6).WithAlpha(0.7f);
    dust->startLifetime = loop ? 0.6f : 0.45f;
    dust->gravity = loop ? -0.5f : 0.0f;
    dust->spreadAngle = loop ? 40.0f : 180.0f;
    return dust;
}

// Works for both worker kinds because it touches the same fields on each: `forkliftModels`, the
// trail, smoke and arrow objects, and the faded material. A further worker type has to offer these
// too. The returned root carries the body, the agent and the worker component, with the visible
// pieces as children.
template <typename TWorker>
GameObject* BuildWorker(const char* name, Transform* parent, const ForkliftLook& look, int stackLimit) {
    GameObject* root = GameObject::Create(name, parent);
    // Kinematic, since the navigation agent moves the worker; physics forces would otherwise push
    // it off its path.
    root->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* touch = root->AddComponent<SphereCollider>();
    touch->SetRadius(kTouchRadius);
    touch->SetTrigger(true);
    auto* agent = root->AddComponent<NavAgent>();
    agent->radius = kAgentRadius;
    agent->height = 1.4f;
    agent->acceleration = 16.0f;
    agent->angularSpeed = 360.0f;

    auto* worker = root->AddComponent<TWorker>();
    GameObject* models = GameObject::Create("Models", &root->transform());
    // Scaling this child instead of the root leaves the touch radius and the load, trail and smoke
    // offsets in unscaled units. A change of kModelScale therefore needs the load offset checked:
    // the forks' centre at 0.82 comes out at about 1.11, close to the load's 1.15.
    models->transform().SetLocalScale(Vec3::one() * kModelScale);
    for (int i = 0; i < kCargoTypeCount; ++i) {
        // Pushed in CargoType order, so index n holds the model painted for type n.
        worker->forkliftModels.push_back(BuildForkliftModel(models->transform(), look, static_cast<CargoType>(i)));
    }
    GameObject* forks = GameObject::Create("Load", &root->transform());
    forks->transform().SetLocalPosition({0.0f, 0.5f, 1.15f});
    auto* stack = forks->AddComponent<ResourceContainer>();
    stack->maxLimit = stackLimit;
    stack->distance = kStackSpacing;

    GameObject* trail = GameObject::Create("Trail", &root->transform());
    trail->transform().SetLocalPosition({0.0f, 0.1f, -0.7f});
    Dust(*trail, 0, 14.0f, true);
    GameObject* smoke = GameObject::Create("Smoke", &root->transform());
    smoke->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    Dust(*smoke, 16, 0.0f, false);
    GameObject* arrow = GameObject::Create("Arrow", &root->transform());
    Part("Marker", arrow->transform(), MeshFactory::Cube(), {0.0f, 2.0f, 0.0f}, {0.3f, 0.3f, 0.3f}, look.arrow,
         Quat::Euler(45.0f, 0.0f, 45.0f));
    // Starts hidden; the worker reaches it through `arrowIndicator`.
    arrow->SetActive(false);

    worker->trailParticlesHolder = trail;
    worker->smokeExplosionParticle = smoke;
    worker->arrowIndicator = arrow;
    worker->fadedForkliftMaterial = look.faded;
    return root;
}

// Both factory builders call this, so neither depends on the other having run first. The two
// templates are registered as a pair because they share one ForkliftLook.
void EnsureTemplates() {
    Templates& templates = Engine::Current().templates();
    if (!templates.Has(kProductionTemplate) || !templates.Has(kSaleTemplate)) RegisterWorkerTemplates(templates);
}

// Factories of one kind must end up in the same manager's list, so an object is created only when
// Instance() returns null. `name` merely labels that new object and plays no part in the lookup.
template <typename TManager>
TManager* ManagerOfScene(const char* name) {
    if (auto* manager = TManager::Instance()) return manager;  // kept once found: no walk per area
    return GameObject::Create(name)->AddComponent<TManager>();
}

// The hiring pad, the spawn point on it and the display forklift behind it, filled into `factory`.
void BuildStation(WorkerFactory& factory, CargoType type, const char* label) {
    Transform& station = factory.transform();
    GameObject* pad = GameObject::Create("Station", &station);
    pad->AddComponent<BoxCollider>()->SetSize({kStationSide, 1.0f, kStationSide});
    pad->GetComponent<BoxCollider>()->SetTrigger(true);
    // The canvas takes a hundred units per world unit, so a side of 2.5 becomes 250. The fill then
    // covers the same square as the trigger box above, provided FloorPad keeps to that scale.
    const FloorPad floor = FloorPad::Build("Pad", pad->transform(), {kStationSide * 100.0f, kStationSide * 100.0f}, GetColor(type));
    floor.AddLabel(label, FloorPad::Edge::Near);
    auto* trigger = pad->AddComponent<PlayerInsideTrigger>();
    trigger->fillerImage = floor.fill;
    trigger->targetType = type;
    trigger->canColorChange = true;
    factory.playerInsideTrigger = trigger;
    factory.slaveSpawnTransform = &pad->transform();

    // Can be a local: the renderers hold shared pointers to the materials they use, which keeps
    // those alive after this function returns. The display forklift thus has materials of its own,
    // apart from those of the workers.
    const ForkliftLook displayLook;
    GameObject* display = GameObject::Create("Display forklift", &station);
    display->transform().SetLocalPosition(kDisplayForkliftOffset);
    display->transform().SetLocalScale(Vec3::one() * kModelScale);
    BuildForkliftModel(display->transform(), displayLook, type);
    GameObject* trail = GameObject::Create("Trail", &display->transform());
    Dust(*trail, 0, 20.0f, true);
    factory.forkliftSpawnFakeModel = display;
    factory.forkliftSpawnFakeModelTrail = trail;
}

}  // namespace

// Both lambdas capture the shared pointer by value, so the look outlives this call and lasts as
// long as the registered templates do. Capturing a reference would leave them with a dead local.
void RegisterWorkerTemplates(Templates& templates) {
    auto look = std::make_shared<ForkliftLook>();
    templates.Register(kProductionTemplate, [look](Transform* parent) {
        return BuildWorker<NPCSlave>(kProductionTemplate, parent, *look, kProductionStackLimit);
    });
    templates.Register(kSaleTemplate, [look](Transform* parent) {
        return BuildWorker<SaleNPCSlave>(kSaleTemplate, parent, *look, kSaleStackLimit);
    });
}

void BuildWorkerNavFloor(float width, float length, Vec3 centre) {
    GameObject* root = GameObject::Create("Worker floor");
    root->transform().SetPosition(centre);
    auto* floor = root->AddComponent<NavMeshSurface>();
    floor->size = {width, 0.0f, length};
    floor->agentRadius = kAgentRadius;
    GameObject::Create("Player obstacle")->AddComponent<PlayerNavObstacle>();
}

NPCFactory* BuildNPCFactory(Transform* parent, ConveyorMachineFactory& line, const ProductionWorkerSite& site,
                            int levelId, const std::string& id) {
    EnsureTemplates();
    auto* manager = ManagerOfScene<NPCManager>("NPCManager");

    GameObject* root = GameObject::Create("NPCFactory " + id, parent);
    // A world position, even when `parent` is given. The pickup points below are set in world
    // space too, but as children of this root, so moving it later carries them along.
    root->transform().SetPosition(site.station);
    auto* factory = root->AddComponent<NPCFactory>();
    factory->masterConveyor = &line;
    factory->levelId = levelId;
    // An empty order becomes a list of one, the line's own colour, so the factory is not handed an
    // empty list from here.
    factory->resourceOrderList = site.resourceOrder.empty() ? std::vector<CargoType>{line.cargoType} : site.resourceOrder;
    BuildStation(*factory, line.cargoType, "HIRE FORKLIFTS");
    for (const Vec3& at : site.pickupPoints) {
        GameObject* point = GameObject::Create("Pickup point", &root->transform());
        point->transform().SetPosition(at);
        auto* area = point->AddComponent<BoxCollider>();
        area->SetSize(kLoadingAreaSize);
        area->SetTrigger(true);
        point->AddComponent<NPCDisappearVFXArea>();
        factory->slaveGetResourceTransformList.push_back(&point->transform());
    }
    manager->npcFactoryData.push_back({factory, id});
    return factory;
}

SaleNPCFactory* BuildSaleNPCFactory(Transform* parent, ParkingArea& parking, SaleArea& showroom, Vec3 station,
                                    int levelId, const std::string& id) {
    EnsureTemplates();
    auto* manager = ManagerOfScene<SaleNPCManager>("SaleNPCManager");

    GameObject* root = GameObject::Create("SaleNPCFactory " + id, parent);
    root->transform().SetPosition(station);
    auto* factory = root->AddComponent<SaleNPCFactory>();
    factory->parkingArea = &parking;
    factory->saleArea = &showroom;
    factory->levelId = levelId;
    BuildStation(*factory, showroom.cargoType, "HIRE SELLERS");
    // Takes the first park points in the parking's own order, which is why the parking must be
    // filled beforehand. The transforms still belong to the parking, so it has to outlive this
    // factory's use of them.
    for (int i = 0; i < kSalePickupPoints && i < static_cast<int>(parking.parkPoints.size()); ++i) {
        factory->slaveGetResourceTransformList.push_back(&parking.parkPoints[static_cast<std::size_t>(i)]->transform());
    }
    manager->npcFactoryData.push_back({factory, id});
    return factory;
}

}  // namespace gy
