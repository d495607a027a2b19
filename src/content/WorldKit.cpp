/*
 * Assembles scene pieces from platform objects and components: scaled cubes, canvas rectangles, a
 * camera with a sun, and a floor closed in by four walls. The small builders feed the larger ones:
 * WorldCanvas starts from MakeRect, and BuildWalledFloor raises its walls with Box before giving
 * them colliders. Callers finish a piece through the pointer or reference they get back. No state
 * is kept between calls, so calling a builder twice makes a second set of objects.
 */
#include "content/WorldKit.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace gy::world_kit {

namespace {
constexpr float kWallHeight = 1.2f;
constexpr float kLandSide = 400.0f;
// Upper limit, in world units, on the length of one wall collider; BuildWalledFloor splits longer
// walls.
constexpr float kLongestWallPiece = 40.0f;
}

// Gives the object a mesh but no collider, so a caller that wants it solid adds one. The size
// becomes the object's scale, which means children are placed and sized in fractions of the box,
// as the wall pieces below rely on.
GameObject* Box(const std::string& name, Transform* parent, Vec3 position, Vec3 size, std::shared_ptr<Material> material) {
    GameObject* box = GameObject::Create(name, parent);
    box->transform().SetLocalPosition(position);
    box->transform().SetLocalScale(size);
    box->AddComponent<MeshRenderer>(MeshFactory::Cube(), std::move(material));
    return box;
}

RectTransform& MakeRect(const std::string& name, Transform* parent, Vec2 size) {
    // The cast holds because CreateWith makes the object with a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect.SetSizeDelta(size);
    return rect;
}

Image* AddImage(RectTransform& rect, Image::Shape shape, Color color) {
    auto* image = rect.gameObject().AddComponent<Image>();
    image->shape = shape;
    image->color = color;
    // Off by default so decoration doesn't swallow touches; a caller that needs them turns it back
    // on afterwards, as the joystick area does.
    image->raycastTarget = false;
    return image;
}

RectTransform& WorldCanvas(const std::string& name, Transform* parent, Vec2 size) {
    RectTransform& rect = MakeRect(name, parent, size);
    // Scaling the root lets children keep canvas units: a 300-unit canvas comes out 3 world units
    // wide.
    rect.SetLocalScale(Vec3::one() * kWorldPerCanvasUnit);
    rect.gameObject().AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    return rect;
}

void BuildCameraAndLight(Color sky) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->isMain = true;
    camera->backgroundColor = sky;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({55.0f, 30.0f, 0.0f});
    sun->AddComponent<Light>();
}

void BuildWalledFloor(float width, float length, Vec3 centre) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition(centre);
    floor->transform().SetLocalScale({width, 1.0f, length});
    auto asphalt = Material::Create("Yard floor", Color::Hex(0x9AA3AD));
    asphalt->pattern = MaterialPattern::Checker;
    asphalt->patternColor = Color::Hex(0x8D96A0);
    // The scale grows with the floor, so the checks keep their size in a yard of other dimensions:
    // 22 × 34 gives 11 × 17.
    asphalt->textureScale = {width / 2.0f, length / 2.0f};
    floor->AddComponent<MeshRenderer>(MeshFactory::Plane(), asphalt);
    // Land beyond the walls to the horizon, so a camera near a wall looks at ground, not at empty sky.
    // A little lower than the floor, so the two never fight over one height.
    GameObject* land = GameObject::Create("Land");
    land->transform().SetPosition(centre + Vec3{0.0f, -0.05f, 0.0f});
    land->transform().SetLocalScale({kLandSide, 1.0f, kLandSide});
    land->AddComponent<MeshRenderer>(MeshFactory::Plane(), Material::Create("Land", Color::Hex(0x8FBF6A)));

    auto concrete = Material::Create("Yard wall", Color::Hex(0xB9AE9A));
    struct Wall {
        const char* name;
        Vec3 position;
        Vec3 size;
    };
    // Walls are centred on the floor's edge and 1 thick, so they take half a unit from the inside.
    // The north and south ones are 1 longer to close the corners: at width 22 they reach x =
    // ±11.5, the outer faces of the east and west walls.
    const Wall walls[] = {
        {"Wall north", {0, 0, length * 0.5f}, {width + 1, kWallHeight, 1}},
        {"Wall south", {0, 0, -length * 0.5f}, {width + 1, kWallHeight, 1}},
        {"Wall east", {width * 0.5f, 0, 0}, {1, kWallHeight, length}},
        {"Wall west", {-width * 0.5f, 0, 0}, {1, kWallHeight, length}},
    };
    for (const Wall& wall : walls) {
        // Lifted by half its height because a box is positioned by its middle; the wall then
        // stands on the floor.
        GameObject* object = Box(wall.name, nullptr, centre + wall.position + Vec3::up() * (kWallHeight * 0.5f), wall.size, concrete);
        // A long wall stands in the physics as pieces laid end to end: one box the length of the factory
        // would widen every branch of the physics' search tree above it, so each ray and overlap query
        // anywhere on the floor would search most of the tree.
        const float span = std::max(wall.size.x, wall.size.z);
        // Rounds up so no piece exceeds the limit: a span of 35 gives 1 piece, 41 gives 2 and 100
        // gives 3.
        const int pieces = std::max(1, static_cast<int>(std::ceil(span / kLongestWallPiece)));
        if (pieces == 1) {
            object->AddComponent<BoxCollider>();
            continue;
        }
        const bool alongZ = wall.size.z > wall.size.x;
        for (int i = 0; i < pieces; ++i) {
            GameObject* piece = GameObject::Create("Wall piece", &object->transform());
            // Middle of piece i in the wall's own space, where the wall runs from -0.5 to 0.5
            // whatever its real length. Three pieces sit at -1/3, 0 and 1/3.
            const float middle = (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces) - 0.5f;
            piece->transform().SetLocalPosition(alongZ ? Vec3{0.0f, 0.0f, middle} : Vec3{middle, 0.0f, 0.0f});
            // Also a fraction of the wall, since the parent's scale multiplies it: a third of a
            // 100-unit wall is about 33.3 units.
            const float share = 1.0f / static_cast<float>(pieces);
            piece->transform().SetLocalScale(alongZ ? Vec3{1.0f, 1.0f, share} : Vec3{share, 1.0f, 1.0f});
            piece->AddComponent<BoxCollider>();
        }
    }
}

}  // namespace gy::world_kit
