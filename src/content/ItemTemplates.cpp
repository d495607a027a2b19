#include "content/ItemTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "carrying/Cargo.h"
#include "carrying/ResourceItem.h"
#include "content/CargoMarkBuilder.h"
#include "content/GameLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace gy {

namespace {

// Model units: the item's own scale of 0.3 makes the box about 0.9 wide, so a stack with the default gap
// of 1 reads as a neat column.
constexpr float kModelScale = 0.7f;
constexpr Vec3 kCubeSize{3.0f, 2.8f, 3.0f};
constexpr Vec3 kChassisSize{2.6f, 1.0f, 5.4f};
constexpr Vec3 kCabinSize{2.2f, 1.6f, 2.8f};
constexpr float kWheelRadius = 0.65f;
constexpr float kWheelWidth = 0.5f;
constexpr int kWheelSides = 12;
constexpr float kCabinBase = kWheelRadius + kChassisSize.y;  // where the cabin stands on the chassis
constexpr float kCabinBack = -0.3f;
constexpr float kUnstretchedCabin = 0.45f;  // the cabin's height scale before the scale-up machine
constexpr float kPaintedCabin = 0.85f;      // and after it: a Vehicle's default maxYScale
constexpr float kCubeMarkSize = 2.0f;
constexpr float kRoofMarkSize = 1.6f;

// Each stage of the model is one renderer drawing one mesh made here, so every item shares the same few
// meshes and a parking full of cars batches into a few draws.
struct ItemLook {
    std::array<std::shared_ptr<Material>, kCargoTypeCount> paint;
    std::array<std::shared_ptr<Material>, kCargoTypeCount> metal;  // the raw cube: the colour, dulled
    std::shared_ptr<Material> bare = Material::Create("Bare metal", Color(0.72f, 0.74f, 0.78f));
    std::shared_ptr<Material> tyre = Material::Create("Tyre", Color(0.12f, 0.12f, 0.14f));
    std::shared_ptr<Material> glass = Material::Create("Glass", Color(0.2f, 0.3f, 0.4f));
    std::shared_ptr<Material> spark = Material::Create("Spark", Color(1.0f, 0.9f, 0.4f));
    std::shared_ptr<Mesh> chassis;
    std::shared_ptr<Mesh> cabin;    // roof and windows around the cabin's pivot, to be stretched
    std::shared_ptr<Mesh> painted;  // submesh 0 the shell (chassis and roof), 1 the windows
    std::shared_ptr<Mesh> wheels;
};

std::shared_ptr<Mesh> NewMesh(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    return mesh;
}

// The cabin's roof and its band of windows, `height` the cabin's height scale, from `base` up.
void AddCabin(Mesh& mesh, Vec3 base, float height, bool windowsApart) {
    MeshFactory::AddBox(mesh, base + Vec3(0, kCabinSize.y * 0.5f * height, 0),
                        {kCabinSize.x, kCabinSize.y * height, kCabinSize.z});
    if (windowsApart) mesh.BeginSubMesh();
    MeshFactory::AddBox(mesh, base + Vec3(0, kCabinSize.y * 0.55f * height, 0),
                        {kCabinSize.x + 0.05f, kCabinSize.y * 0.5f * height, kCabinSize.z - 0.5f});
}

void AddChassis(Mesh& mesh) { MeshFactory::AddBox(mesh, {0, kWheelRadius + kChassisSize.y * 0.5f, 0}, kChassisSize); }

void BuildMeshes(ItemLook& look) {
    look.chassis = NewMesh("Item chassis");
    AddChassis(*look.chassis);
    look.cabin = NewMesh("Item cabin");
    AddCabin(*look.cabin, Vec3::zero(), 1.0f, false);
    look.painted = NewMesh("Item painted body");
    AddChassis(*look.painted);
    AddCabin(*look.painted, {0, kCabinBase, kCabinBack}, kPaintedCabin, true);
    look.wheels = NewMesh("Item wheels");
    const float x = kChassisSize.x * 0.5f;
    const float z = kChassisSize.z * 0.3f;
    const Quat sideways = Quat::Euler(0, 0, 90);
    for (Vec3 at : {Vec3{x, kWheelRadius, z}, Vec3{-x, kWheelRadius, z}, Vec3{x, kWheelRadius, -z}, Vec3{-x, kWheelRadius, -z}}) {
        MeshFactory::AddCylinder(*look.wheels, at, kWheelRadius, kWheelWidth, kWheelSides, sideways);
    }
}

std::shared_ptr<ItemLook> MakeLook() {
    auto look = std::make_shared<ItemLook>();
    for (int i = 0; i < kCargoTypeCount; ++i) {
        const Color color = GetColor(static_cast<CargoType>(i));
        look->paint[static_cast<std::size_t>(i)] = Material::Create("Paint " + std::to_string(i), color);
        look->metal[static_cast<std::size_t>(i)] =
            Material::Create("Cargo " + std::to_string(i), Color::Lerp(color, Color(0.35f, 0.35f, 0.38f), 0.25f));
    }
    look->spark->unlit = true;
    BuildMeshes(*look);
    return look;
}

MeshRenderer* Part(const char* name, Transform& parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    GameObject* part = GameObject::Create(name, &parent);
    return part->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

ParticleSystem* Sparks(GameObject& at, const ItemLook& look, int count, float speed) {
    auto* sparks = at.AddComponent<ParticleSystem>();
    sparks->burstCount = count;
    sparks->startSpeed = speed;
    sparks->startLifetime = 0.5f;
    sparks->duration = 0.5f;
    sparks->spreadAngle = 60.0f;
    sparks->startColor = look.spark->color;
    return sparks;
}

// One model for all five colours: a stage is one object, and a colour is the paint on two of them.
void BuildModel(Cargo& cargo, const ItemLook& look) {
    Transform& model = cargo.transform();
    MeshRenderer* cube = Part("Metal cube", model, MeshFactory::Cube(), look.metal[0]);
    cube->transform().SetLocalPosition({0, kCubeSize.y * 0.5f, 0});
    cube->transform().SetLocalScale(kCubeSize);
    // On top of the cube, undoing its stretch so the mark keeps its proportions.
    MeshRenderer* cubeMark = AddCargoMark(cube->transform(), CargoType::BLUE, {0, 0.5f, 0}, 1.0f);
    cubeMark->transform().SetLocalScale(Vec3(kCubeMarkSize / kCubeSize.x, 1.0f / kCubeSize.y, kCubeMarkSize / kCubeSize.z));
    MeshRenderer* unpainted = Part("Unpainted", model, look.chassis, look.bare);
    MeshRenderer* cabin = Part("Cabin", unpainted->transform(), look.cabin, look.bare);
    cabin->transform().SetLocalPosition({0, kCabinBase, kCabinBack});
    cabin->transform().SetLocalScale({1, kUnstretchedCabin, 1});
    MeshRenderer* painted = Part("Painted", model, look.painted, look.paint[0]);
    painted->materials.push_back(look.glass);
    MeshRenderer* roofMark = AddCargoMark(painted->transform(), CargoType::BLUE,
                                          {0, kCabinBase + kCabinSize.y * kPaintedCabin, kCabinBack}, kRoofMarkSize);
    GameObject* wheels = &Part("Wheels", model, look.wheels, look.tyre)->gameObject();
    for (std::size_t i = 0; i < cargo.cars.size(); ++i) {
        Vehicle& car = cargo.cars[i];
        car.metalCube = &cube->gameObject();
        car.alVehicle = &unpainted->gameObject();
        car.scaleUpObject = &cabin->transform();
        car.paintedVehicle = &painted->gameObject();
        car.wheels = {wheels};
        const std::shared_ptr<Mesh> mark = CargoMarkMesh(static_cast<CargoType>(i));
        car.paints = {{cube, look.metal[i], nullptr}, {painted, look.paint[i], nullptr},
                      {cubeMark, nullptr, mark}, {roofMark, nullptr, mark}};
    }
}

GameObject* BuildItem(Transform* parent, const ItemLook& look) {
    GameObject* root = GameObject::Create("ResourceItem", parent);
    auto* item = root->AddComponent<ResourceItem>();
    GameObject* model = GameObject::Create("Model", &root->transform());
    // Smaller than the player's vehicle, so a carried stack reads as cargo; the collider keeps its size.
    model->transform().SetLocalScale(Vec3::one() * kModelScale);
    item->cargo = model->AddComponent<Cargo>();
    BuildModel(*item->cargo, look);
    item->cargo->modelSwitchParticle = Sparks(*model, look, 12, 4.0f);
    item->cargo->CloseAll();

    GameObject* colliderObject = GameObject::Create("Collider", &root->transform());
    colliderObject->SetLayer(GameLayers::ConveyorItem);
    auto* box = colliderObject->AddComponent<BoxCollider>();
    box->SetSize({kCubeSize.x, kCubeSize.y, kChassisSize.z});
    box->SetCenter({0, kCubeSize.y * 0.5f, 0});
    item->col = box;
    colliderObject->SetActive(false);
    return root;
}

}  // namespace

void RegisterItemTemplates(Templates& templates) {
    std::shared_ptr<ItemLook> look = MakeLook();
    templates.Register("ResourceItem", [look](Transform* parent) { return BuildItem(parent, *look); });
    templates.Register("playerspeed", [look](Transform* parent) {
        GameObject* trail = GameObject::Create("playerspeed", parent);
        Sparks(*trail, *look, 20, 3.0f)->spreadAngle = 25.0f;
        return trail;
    });
    templates.Register("playercapacity", [look](Transform* parent) {
        GameObject* spark = GameObject::Create("playercapacity", parent);
        Sparks(*spark, *look, 6, 5.0f);
        return spark;
    });
}

}  // namespace gy
