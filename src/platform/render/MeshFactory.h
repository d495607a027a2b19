#pragma once

#include <memory>
#include <span>

#include "platform/core/Quat.h"
#include "platform/render/Mesh.h"

namespace gy {

// The game's low-poly shapes, flat-shaded, each made once and shared, so that every renderer using one
// batches with the others. Treat them as read-only: copy one (std::make_shared<Mesh>(*MeshFactory::Cube()))
// before adding deformations.
class MeshFactory {
public:
    // 1 × 1 × 1, centred on the origin.
    static std::shared_ptr<Mesh> Cube();
    // Radius 0.5, height 1, along Y, centred; 12 sides.
    static std::shared_ptr<Mesh> Cylinder();
    // Radius 0.5; 10 segments round, 6 rings.
    static std::shared_ptr<Mesh> Sphere();
    // 1 × 1 on the ground (XZ), facing up, UVs 0 … 1 (scale it for floors and belts).
    static std::shared_ptr<Mesh> Plane();
    // 1 × 1 in XY, facing −Z (towards a camera that looks along +Z): particles, signs.
    static std::shared_ptr<Mesh> Quad();
    // A car about 1 wide, 0.8 high and 2 long, facing +Z, resting on y = 0. Submeshes: 0 body, 1 wheels,
    // 2 windows; its deformation "Crush" flattens the cabin.
    static std::shared_ptr<Mesh> Car();

    // Builders for custom shapes. Boxes and cylinders rotate by `rotation` about their own centre.
    static void AddBox(Mesh& mesh, Vec3 center, Vec3 size);
    static void AddCylinder(Mesh& mesh, Vec3 center, float radius, float height, int sides, const Quat& rotation);
    // A flat upright slab whose outline (points in X, Z round the origin, in either winding) is filled as a
    // fan from the origin, so any outline every point of which the origin sees (a star too) comes out whole.
    static void AddPrism(Mesh& mesh, std::span<const Vec2> outline, float bottom, float top);
};

}  // namespace gy
