#include "content/ItemTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "carrying/Cargo.h"
#include "carrying/ResourceItem.h"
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
constexpr float kUnstretchedCabin = 0.45f;  // the cabin's height scale before the scale-up machine

struct ItemLook {
    std::array<std::shared_ptr<Material>, kCargoTypeCount> paint;
    std::array<std::shared_ptr<Material>, kCargoTypeCount> metal;  // the raw cube: the colour, dulled
    std::shared_ptr<Material> bare = Material::Create("Bare metal", Color(0.72f, 0.74f, 0.78f));
    std::shared_ptr<Material> tyre = Material::Create("Tyre", Color(0.12f, 0.12f, 0.14f));
    std::shared_ptr<Material> glass = Material::Create("Glass", Color(0.2f, 0.3f, 0.4f));
    std::shared_ptr<Material> spark = Material::Create("Spark", Color(1.0f, 0.9f, 0.4f));
};

std::shared_ptr<ItemLook> MakeLook() {
    auto look = std::make_shared<ItemLook>();
    for (int i = 0; i < kCargoTypeCount; ++i) {
        const Color color = GetColor(static_cast<CargoType>(i));
        look->paint[static_cast<std::size_t>(i)] = Material::Create("Paint " + std::to_string(i), color);
        look->metal[static_cast<std::size_t>(i)] =
            Material::Create("Cargo " + std::to_string(i), Color::Lerp(color, Color(0.35f, 0.35f, 0.38f), 0.25f));
    }
    look->spark->unlit = true;
    return look;
}

GameObject* Part(const char* name, Transform& parent, Vec3 position, Vec3 size, std::shared_ptr<Material> material,
                 std::shared_ptr<Mesh> mesh = MeshFactory::Cube()) {
    GameObject* part = GameObject::Create(name, &parent);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalScale(size);
    part->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

// A body on the chassis with its cabin; returns the cabin's pivot, which stands on the chassis.
Transform& Body(GameObject& body, const std::shared_ptr<Material>& shell, const std::shared_ptr<Material>& windows) {
    Transform& root = body.transform();
    Part("Chassis", root, {0, kWheelRadius + kChassisSize.y * 0.5f, 0}, kChassisSize, shell);
    GameObject* cabin = GameObject::Create("Cabin", &root);
    cabin->transform().SetLocalPosition({0, kWheelRadius + kChassisSize.y, -0.3f});
    Part("Roof", cabin->transform(), {0, kCabinSize.y * 0.5f, 0}, kCabinSize, shell);
    Part("Windows", cabin->transform(), {0, kCabinSize.y * 0.55f, 0},
         {kCabinSize.x + 0.05f, kCabinSize.y * 0.5f, kCabinSize.z - 0.5f}, windows);
    return cabin->transform();
}

void AddVehicle(Vehicle& car, Transform& model, const ItemLook& look, std::size_t colour) {
    car.metalCube = Part("Metal cube", model, {0, kCubeSize.y * 0.5f, 0}, kCubeSize, look.metal[colour]);
    car.alVehicle = GameObject::Create("Unpainted", &model);
    car.scaleUpObject = &Body(*car.alVehicle, look.bare, look.bare);
    car.scaleUpObject->SetLocalScale({1, kUnstretchedCabin, 1});
    car.paintedVehicle = GameObject::Create("Painted", &model);
    Body(*car.paintedVehicle, look.paint[colour], look.glass).SetLocalScale({1, car.maxYScale, 1});
    const float x = kChassisSize.x * 0.5f;
    const float z = kChassisSize.z * 0.3f;
    for (Vec3 at : {Vec3{x, kWheelRadius, z}, Vec3{-x, kWheelRadius, z}, Vec3{x, kWheelRadius, -z}, Vec3{-x, kWheelRadius, -z}}) {
        GameObject* wheel = Part("Wheel", model, at, {kWheelRadius * 2, 0.5f, kWheelRadius * 2}, look.tyre, MeshFactory::Cylinder());
        wheel->transform().SetLocalRotation(Quat::Euler(0, 0, 90));
        car.wheels.push_back(wheel);
    }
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

GameObject* BuildItem(Transform* parent, const ItemLook& look) {
    GameObject* root = GameObject::Create("ResourceItem", parent);
    auto* item = root->AddComponent<ResourceItem>();
    GameObject* model = GameObject::Create("Model", &root->transform());
    // Smaller than the player's vehicle, so a carried stack reads as cargo; the collider keeps its size.
    model->transform().SetLocalScale(Vec3::one() * kModelScale);
    item->cargo = model->AddComponent<Cargo>();
    for (std::size_t i = 0; i < item->cargo->cars.size(); ++i) AddVehicle(item->cargo->cars[i], model->transform(), look, i);
    item->cargo->modelSwitchParticle = Sparks(*GameObject::Create("Switch sparks", &model->transform()), look, 12, 4.0f);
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
