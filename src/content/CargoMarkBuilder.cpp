/*
 * Builds two-layer slabs in the outline of a cargo type's mark and hangs them under a parent. The
 * meshes of all types are made together on the first request and kept, as are the two materials,
 * so a mark added later costs only an object and a renderer. Submeshes and materials must stay in
 * the same order, rim first and face second.
 */
#include "content/CargoMarkBuilder.h"

#include <array>
#include <vector>

#include "carrying/CargoMark.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {

constexpr float kRimScale = 1.22f;
constexpr float kRimHeight = 0.06f;
constexpr float kFaceHeight = 0.1f;

std::shared_ptr<Mesh> BuildMesh(CargoType type) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string("Cargo mark ") + GetColorName(type);
    std::vector<Vec2> outline = MarkOutline(GetMark(type));
    // Copied before any scaling, so both layers start from the same outline.
    std::vector<Vec2> rim = outline;
    // Half a unit across, so the mark's size is its width whatever the shape.
    for (Vec2& p : outline) p = p * 0.5f / kRimScale;
    // The rim keeps the full size: an outline point at 1 lands at 0.5 here and at about 0.41 on
    // the face, which leaves a dark border of about 0.09.
    for (Vec2& p : rim) p = p * 0.5f;
    MeshFactory::AddPrism(*mesh, rim, 0.0f, kRimHeight);
    mesh->BeginSubMesh();
    MeshFactory::AddPrism(*mesh, outline, kRimHeight, kFaceHeight);
    return mesh;
}

const std::shared_ptr<Material>& Rim() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create("Cargo mark rim", Color::Hex(0x1F2433));
        m->unlit = true;
        return m;
    }();
    return material;
}

const std::shared_ptr<Material>& Face() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create("Cargo mark face", Color::white());
        m->unlit = true;
        return m;
    }();
    return material;
}

}  // namespace

std::shared_ptr<Mesh> CargoMarkMesh(CargoType type) {
    static const std::array<std::shared_ptr<Mesh>, kCargoTypeCount> meshes = [] {
        std::array<std::shared_ptr<Mesh>, kCargoTypeCount> made;
        for (int i = 0; i < kCargoTypeCount; ++i) made[static_cast<std::size_t>(i)] = BuildMesh(static_cast<CargoType>(i));
        return made;
    }();
    const auto index = static_cast<std::size_t>(type);
    // An out-of-range type gets the GREEN mesh; a negative one is caught too, as the cast turns it
    // into a huge index.
    return index < meshes.size() ? meshes[index] : meshes[static_cast<std::size_t>(CargoType::GREEN)];
}

MeshRenderer* AddCargoMark(Transform& parent, CargoType type, Vec3 position, float size, const Quat& rotation) {
    GameObject* mark = GameObject::Create(std::string("Mark ") + GetColorName(type), &parent);
    mark->transform().SetLocalPosition(position);
    mark->transform().SetLocalRotation(rotation);
    // The mesh is 1 across, so the scale is the mark's width in the parent's units.
    mark->transform().SetLocalScale(Vec3::one() * size);
    auto* renderer = mark->AddComponent<MeshRenderer>(CargoMarkMesh(type), Rim());
    renderer->materials.push_back(Face());
    return renderer;
}

}  // namespace gy
