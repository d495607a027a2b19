#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Image.h"

namespace gy {

class GameObject;
class Material;
class RectTransform;
class Transform;

// Building blocks of the game's low-poly world: boxes, world-space labels, the sky camera and the sun,
// a walled floor.
namespace world_kit {

inline constexpr float kWorldPerCanvasUnit = 0.01f;

// A cube mesh scaled to `size`, at `position` under `parent` (local).
GameObject* Box(const std::string& name, Transform* parent, Vec3 position, Vec3 size, std::shared_ptr<Material> material);
RectTransform& MakeRect(const std::string& name, Transform* parent, Vec2 size);
// A decorative image (it lets touches through).
Image* AddImage(RectTransform& rect, Image::Shape shape, Color color);
// A world-space canvas `size` canvas units big, a centimetre a unit.
RectTransform& WorldCanvas(const std::string& name, Transform* parent, Vec2 size);
// The main camera (driven by the live virtual camera) and a directional light.
void BuildCameraAndLight(Color sky);
// A checkered floor `width` × `length` centred on `centre`, with solid walls around it.
void BuildWalledFloor(float width, float length, Vec3 centre = Vec3::zero());

}  // namespace world_kit
}  // namespace gy
