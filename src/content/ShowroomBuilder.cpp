/*
 * Assembles one car showroom under a single root and connects its parts. BuildShowroom first makes
 * sure that the animation types and the colour's customer pool exist, then places the floor, the
 * paths, the waiting line and the money grid, and gathers those points in ShowroomPlaces. The
 * SaleArea and its SaleMan share that object and one drop zone. The finished area is listed with
 * the scene's SaleAreaManager last, once its fields are filled. Points are local to the root, so a
 * showroom can stand anywhere.
 */
#include "content/ShowroomBuilder.h"

#include <array>

#include "carrying/PlayerInsideTrigger.h"
#include "content/CargoMarkBuilder.h"
#include "content/DropZoneBuilder.h"
#include "content/FloorPadBuilder.h"
#include "frame/ObjectPooler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "production/DropZone.h"
#include "production/RectangleDropZone.h"
#include "sales/SaleArea.h"
#include "sales/SaleAreaManager.h"
#include "sales/SaleMan.h"
#include "sales/ShowroomCustomer.h"
#include "sales/ShowroomCustomerAnimationController.h"
#include "sales/ShowroomCustomerAnimationType.h"
#include "sales/ShowroomPlaces.h"

namespace gy {

namespace {
// Indexed by the CargoType value, so the order must match that type's. A new cargo type needs a
// name here too: an array with too few initialisers is filled up with null pointers, which cannot
// be joined to a string.
constexpr std::array<const char*, kCargoTypeCount> kTypeNames{"BLUE", "GREEN", "ORANGE", "YELLOW", "RED"};
constexpr int kSlots = 4;
constexpr int kCustomerPoolSize = kSlots * 3;  // the line, plus buyers still driving off
constexpr Color kFloor = Color::Hex(0xD9DDE6);
// The floor cube is 0.1 high and centred 0.05 below this height, which brings its top to exactly
// 0.012.
constexpr float kFloorTop = 0.012f;
constexpr Color kSkin = Color::Hex(0xF1C27D);
constexpr std::array<Color, 4> kOutfits{Color::Hex(0x6C5CE7), Color::Hex(0x00B894), Color::Hex(0xE17055),
                                        Color::Hex(0x2D3436)};

// The scene's manager: kept by the manager's own lookup, so the areas after the first find it without a
// walk over every component built so far.
template <typename T>
T& FindOrMake(const char* name) {
    // Returns the instance the type already knows; only when there is none does it create an
    // object, so calling this for each showroom still leaves one per scene.
    if (T* existing = T::Instance()) return *existing;
    return *GameObject::Create(name)->AddComponent<T>();
}

GameObject* Shape(const char* name, Transform& parent, std::shared_ptr<Mesh> mesh, Vec3 at, Vec3 size,
                  std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return go;
}

Transform* Point(const char* name, Transform& parent, Vec3 at) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    return &go->transform();
}

// Makes one customer for the pool: the root carries the ShowroomCustomer, while the shapes, the
// animator and its controller sit on a child model, so the bobbing clips are kept apart from the
// root's own position.
GameObject* BuildCustomer(Transform* parent, const std::shared_ptr<Material>& outfit,
                          const std::shared_ptr<Material>& skin) {
    GameObject* root = GameObject::Create("ShowroomCustomer", parent);
    auto* customer = root->AddComponent<ShowroomCustomer>();
    GameObject* model = GameObject::Create("Model", &root->transform());
    Shape("Body", model->transform(), MeshFactory::Cylinder(), {0, 0.45f, 0}, {0.45f, 0.9f, 0.45f}, outfit);
    Shape("Head", model->transform(), MeshFactory::Sphere(), {0, 1.1f, 0}, Vec3::one() * 0.38f, skin);
    customer->modelHolder = &model->transform();
    auto* animator = model->AddComponent<Animator>();
    animator->cullingMode = Animator::CullingMode::CullUpdateTransforms;
    animator->AddState("Idle", AnimationClip::Bob(0.04f, 1.6f));
    animator->AddState("Walk", AnimationClip::Bob(0.12f, 0.35f));
    customer->customerAnimationController = model->AddComponent<ShowroomCustomerAnimationController>();
    return root;
}

// Registers the customer template of one colour and fills its pool, once. A second showroom of the
// same colour finds the template and returns early, so both draw on the same 12 customers.
void EnsureCustomers(CargoType type) {
    const std::string tag = std::string(ShowroomPlaces::kCustomerTagPrefix) + kTypeNames[static_cast<std::size_t>(type)];
    Templates& templates = Engine::Current().templates();
    if (templates.Has(tag)) return;
    // There are fewer outfits than cargo types, so the index wraps: type 4 gives 4 % 4 = 0 and
    // wears the same colour as type 0.
    auto outfit = Material::Create(tag, kOutfits[static_cast<std::size_t>(type) % kOutfits.size()]);
    auto skin = Material::Create("Skin", kSkin);
    // The materials are captured by value, so the template keeps them alive after this function
    // ends and its customers share them.
    templates.Register(tag, [outfit, skin](Transform* parent) { return BuildCustomer(parent, outfit, skin); });
    // The pooler has to exist by the first call for a colour: later calls return above, before
    // they reach this line.
    if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->AddToPool(tag, tag, kCustomerPoolSize);
}

SaleMan* BuildSaleMan(Transform& room, ShowroomPlaces* places) {
    GameObject* go = GameObject::Create("SaleMan", &room);
    go->transform().SetLocalPosition({2.5f, 0, 2.0f});
    // Turned to face -X, from x = 2.5 towards the car path at x = 0.
    go->transform().SetLocalRotation(Quat::Euler(0, -90, 0));
    auto* man = go->AddComponent<SaleMan>();
    man->showroomPlaces = places;
    auto suit = Material::Create("Suit", Color::Hex(0x2D3436));
    auto shirt = Material::Create("Shirt", Color::white());
    GameObject* body = Shape("Body", go->transform(), MeshFactory::Cylinder(), {0, 0.55f, 0}, {0.6f, 1.1f, 0.6f}, suit);
    GameObject* head = Shape("Head", go->transform(), MeshFactory::Sphere(), {0, 1.35f, 0}, Vec3::one() * 0.45f,
                             Material::Create("Skin", kSkin));
    head->GetComponent<MeshRenderer>()->materials = {shirt, shirt, suit};
    man->targetRenderers = {body->GetComponent<MeshRenderer>(), head->GetComponent<MeshRenderer>()};

    GameObject* label = GameObject::CreateWith<RectTransform>("Speed label", &go->transform());
    auto& rect = static_cast<RectTransform&>(label->transform());
    rect.SetSizeDelta({200, 80});
    rect.SetLocalPosition({0, 2.1f, 0});
    // At this scale the 200 by 80 canvas is 2 by 0.8 units in the world, so the font size can be
    // given in ordinary UI units.
    rect.SetLocalScale(Vec3::one() * 0.01f);
    label->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    auto* text = GameObject::CreateWith<RectTransform>("Text", &rect)->AddComponent<Text>();
    static_cast<RectTransform&>(text->transform()).Stretch();
    text->fontSize = 60.0f;
    text->bold = true;
    man->speedText = text;
    return man;
}

RectangleDropZone* BuildMoneyGrid(Transform& room) {
    GameObject* go = GameObject::Create("Money grid", &room);
    go->transform().SetLocalPosition({-5.0f, 0, 1.0f});
    auto* grid = go->AddComponent<RectangleDropZone>();
    grid->yOffset = 0.2f;
    // Twenty spots, listed row by row. With the grid's own offset they span x from -5.0 to -2.6
    // and z from 1.0 to 2.2 in the room.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            grid->basePlaces.push_back(Point("Spot", go->transform(), {0.6f * column, 0, 0.4f * row}));
        }
    }
    return grid;
}

PlayerInsideTrigger* BuildSpeedPad(Transform& room) {
    GameObject* go = GameObject::Create("Sale speed upgrade", &room);
    go->transform().SetLocalPosition({5.0f, 0, 4.0f});
    // The scale sits on the common root, so the trigger box and the pad drawn under it grow or
    // shrink together.
    go->transform().SetLocalScale(Vec3::one() * 3.0f);
    go->AddComponent<BoxCollider>()->SetTrigger(true);
    const FloorPad pad = FloorPad::Build("Pad", go->transform(), {100.0f, 100.0f}, Color::Hex(0x3CC46E));
    pad.AddLabel("SALES", FloorPad::Edge::Near);
    auto* trigger = go->AddComponent<PlayerInsideTrigger>();
    // The trigger gets the pad's fill image to show its progress on.
    trigger->fillerImage = pad.fill;
    return trigger;
}
}  // namespace

SaleArea* BuildShowroom(Transform* parent, Vec3 position, CargoType type, int levelId, const std::string& id) {
    FindOrMake<ShowroomCustomerAnimationType>("ShowroomCustomerAnimationType");
    EnsureCustomers(type);
    GameObject* root = GameObject::Create("Showroom " + id, parent);
    // A world position, whatever the parent's own is; everything below is placed relative to this
    // root.
    root->transform().SetPosition(position);
    Transform& room = root->transform();
    // Its top a little above the yard's floor (two surfaces at one height flicker) and under the pads.
    Shape("Floor", room, MeshFactory::Cube(), {0, kFloorTop - 0.05f, 3.0f}, {8.0f, 0.1f, 8.0f},
          Material::Create("Showroom floor", kFloor));
    // The room's sign, its colour's mark at the door, so a car finds its showroom by shape as well as by hue.
    AddCargoMark(room, type, {-2.5f, kFloorTop, 0.5f}, 1.8f);

    auto* places = GameObject::Create("Places", &room)->AddComponent<ShowroomPlaces>();
    // In driving order, from the door inwards; the drive-away points carry on from z = 7 and bend
    // off to x = 8.
    for (float z : {1.0f, 2.5f, 4.0f, 5.5f}) places->carPath.push_back(Point("Car path", room, {0, 0, z}));
    for (Vec3 at : {Vec3(0, 0, 7.0f), Vec3(2.0f, 0, 9.0f), Vec3(8.0f, 0, 10.0f)}) {
        places->selledCarPath.push_back(Point("Drive away", room, at));
    }
    for (int i = 0; i < kSlots; ++i) {
        // The line runs away from the car's last stop at z = 5.5: x is -1.2, -2.0, -2.8 and -3.6,
        // so slot 0 is nearest to the car.
        Transform* slot = Point("Customer slot", room, {-1.2f - 0.8f * i, 0, 5.5f});
        slot->SetLocalRotation(Quat::Euler(0, 90, 0));  // facing the car
        places->customerSlots.push_back(slot);
    }
    places->rectangleDropZone = BuildMoneyGrid(room);

    auto* area = root->AddComponent<SaleArea>();
    area->LevelId = levelId;
    area->cargoType = type;
    area->showroomPlaces = places;
    area->saleMan = BuildSaleMan(room, places);
    // The salesman must be set on the area before this line, which reaches him through it. Both
    // get the same zone, so he sells from the cars that the area receives. Its place is given from
    // `position`, not from the room.
    area->dropZone = area->saleMan->dropZone = BuildDropZone(&room, position + Vec3(0, 0, -2.5f), type, true);
    area->upgradeTrigger = BuildSpeedPad(room);
    // Appends without looking for the id, so each showroom needs an id of its own.
    FindOrMake<SaleAreaManager>("SaleAreaManager").saleData.push_back({area, id});
    return area;
}

}  // namespace gy
