/*
 * Generates the game's basic solids out of quads and triangles that sort out their own winding.
 * Each shape works out corner positions and an outward direction; the facing helpers reorder the
 * corners to match it, and Mesh appends the result. The parameterless shapes are built on their
 * first call, inside a function-local static, and later calls return the same shared mesh. The Add
 * builders append to the last submesh of the mesh they are given, so they can be combined, as the
 * car does.
 */
#include "platform/render/MeshFactory.h"

#include <cmath>


namespace gy {

namespace {

// Adds the quad with its corners ordered so that it faces `outward`, whatever order they came in.
void AddFacingQuad(Mesh& mesh, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d, Vec3 outward) {
    // A negative dot product means the corners wind the wrong way. Swapping b and d reverses the
    // loop but keeps a–c as the diagonal, and each corner takes its UV along.
    if (Vec3::Dot(Vec3::Cross(b.position - a.position, c.position - a.position), outward) < 0.0f) std::swap(b, d);
    mesh.AddQuad(a, b, c, d);
}

void AddFacingTriangle(Mesh& mesh, MeshVertex a, MeshVertex b, MeshVertex c, Vec3 outward) {
    if (Vec3::Dot(Vec3::Cross(b.position - a.position, c.position - a.position), outward) < 0.0f) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

// The zero normal is a placeholder that Mesh::AddTriangle overwrites with the face's own.
MeshVertex At(Vec3 p, Vec2 uv) { return {p, Vec3::zero(), uv}; }

std::shared_ptr<Mesh> Named(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    return mesh;
}

}  // namespace

void MeshFactory::AddBox(Mesh& mesh, Vec3 center, Vec3 size) {
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes across the face follow its normal cyclically: for axis 1 (up) they are
        // forward and right.
        const Vec3 u = axes[(axis + 1) % 3];
        const Vec3 v = axes[(axis + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 n = axes[axis] * side;
            // Scaling a unit axis by the half size leaves one half extent: with size (2, 4, 6) the
            // +X face lies 1 from the centre.
            const Vec3 c = center + Vec3::Scale(n, h);
            const Vec3 du = Vec3::Scale(u, h);
            const Vec3 dv = Vec3::Scale(v, h);
            AddFacingQuad(mesh, At(c - du - dv, {0, 0}), At(c + du - dv, {1, 0}), At(c + du + dv, {1, 1}),
                          At(c - du + dv, {0, 1}), n);
        }
    }
}

void MeshFactory::AddCylinder(Mesh& mesh, Vec3 center, float radius, float height, int sides, const Quat& rotation) {
    const Vec3 axis = rotation * Vec3::up();
    const Vec3 top = center + axis * (height * 0.5f);
    const Vec3 bottom = center - axis * (height * 0.5f);
    // Offset of rim point i from the axis. Point `sides` falls back on point 0, up to rounding,
    // which closes the last wall.
    auto rim = [&](int i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        return rotation * Vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
    };
    for (int i = 0; i < sides; ++i) {
        const Vec3 r0 = rim(i);
        const Vec3 r1 = rim(i + 1);
        const float u0 = static_cast<float>(i) / static_cast<float>(sides);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        // The sum r0 + r1 points through the middle of the wall, so it serves as outward: with 12
        // sides, wall 0 spans 0° to 30° and faces 15°.
        AddFacingQuad(mesh, At(bottom + r0, {u0, 0}), At(bottom + r1, {u1, 0}), At(top + r1, {u1, 1}),
                      At(top + r0, {u0, 1}), r0 + r1);
        AddFacingTriangle(mesh, At(top, {0.5f, 0.5f}), At(top + r0, {u0, 1}), At(top + r1, {u1, 1}), axis);
        AddFacingTriangle(mesh, At(bottom, {0.5f, 0.5f}), At(bottom + r0, {u0, 0}), At(bottom + r1, {u1, 0}), -axis);
    }
}

void MeshFactory::AddPrism(Mesh& mesh, std::span<const Vec2> outline, float bottom, float top) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p0 = outline[i];
        // The modulo joins the last point back to the first, closing the outline.
        const Vec2 p1 = outline[(i + 1) % n];
        const Vec3 low0(p0.x, bottom, p0.y), low1(p1.x, bottom, p1.y);
        const Vec3 high0(p0.x, top, p0.y), high1(p1.x, top, p1.y);
        // Outward from the origin: the edge's normal on the side away from the centre.
        Vec3 side(p1.y - p0.y, 0.0f, p0.x - p1.x);
        // `side` has no y part, so the slab's height has no influence on this test.
        if (Vec3::Dot(side, low0 + low1) < 0.0f) side = -side;
        AddFacingQuad(mesh, At(low0, {0, 0}), At(low1, {1, 0}), At(high1, {1, 1}), At(high0, {0, 1}), side);
        // Cap UVs map outline coordinates −1 … 1 to 0 … 1, so the point (1, 0) gets (1, 0.5); a
        // larger outline runs past that range.
        const Vec2 uv0 = p0 * 0.5f + Vec2(0.5f, 0.5f);
        const Vec2 uv1 = p1 * 0.5f + Vec2(0.5f, 0.5f);
        AddFacingTriangle(mesh, At({0, top, 0}, {0.5f, 0.5f}), At(high0, uv0), At(high1, uv1), Vec3::up());
        AddFacingTriangle(mesh, At({0, bottom, 0}, {0.5f, 0.5f}), At(low0, uv0), At(low1, uv1), Vec3::down());
    }
}

std::shared_ptr<Mesh> MeshFactory::Cube() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = Named("Cube");
        AddBox(*m, Vec3::zero(), Vec3::one());
        return m;
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Cylinder() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = Named("Cylinder");
        AddCylinder(*m, Vec3::zero(), 0.5f, 1.0f, 12, Quat::identity());
        return m;
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Sphere() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = Named("Sphere");
        constexpr int kSegments = 10;
        constexpr int kRings = 6;
        auto point = [](int segment, int ring) {
            // Ring 0 is the top pole and ring 6 the bottom one; ring 3 gives 90°, the equator, at
            // y = 0.
            const float theta = Mathf::PI * static_cast<float>(ring) / kRings;
            const float phi = 2.0f * Mathf::PI * static_cast<float>(segment) / kSegments;
            const Vec3 p(std::sin(theta) * std::cos(phi) * 0.5f, std::cos(theta) * 0.5f,
                         std::sin(theta) * std::sin(phi) * 0.5f);
            return At(p, {static_cast<float>(segment) / kSegments, 1.0f - static_cast<float>(ring) / kRings});
        };
        for (int ring = 0; ring < kRings; ++ring) {
            for (int s = 0; s < kSegments; ++s) {
                const MeshVertex a = point(s, ring), b = point(s + 1, ring);
                const MeshVertex c = point(s + 1, ring + 1), d = point(s, ring + 1);
                // The sphere is centred on the origin, so the sum of the corners points outward.
                const Vec3 outward = a.position + b.position + c.position + d.position;
                // At a pole two corners meet in one point (a and b at the top, c and d at the
                // bottom), so a single triangle fills the cell and a quad would add one without
                // area.
                if (ring == 0) {
                    AddFacingTriangle(*m, a, c, d, outward);
                } else if (ring == kRings - 1) {
                    AddFacingTriangle(*m, a, b, c, outward);
                } else {
                    AddFacingQuad(*m, a, b, c, d, outward);
                }
            }
        }
        return m;
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Plane() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = Named("Plane");
        AddFacingQuad(*m, At({-0.5f, 0, -0.5f}, {0, 0}), At({0.5f, 0, -0.5f}, {1, 0}), At({0.5f, 0, 0.5f}, {1, 1}),
                      At({-0.5f, 0, 0.5f}, {0, 1}), Vec3::up());
        return m;
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Quad() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = Named("Quad");
        AddFacingQuad(*m, At({-0.5f, -0.5f, 0}, {0, 0}), At({0.5f, -0.5f, 0}, {1, 0}), At({0.5f, 0.5f, 0}, {1, 1}),
                      At({-0.5f, 0.5f, 0}, {0, 1}), Vec3::back());
        return m;
    }();
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Car() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto m = Named("Car");
        AddBox(*m, {0, 0.35f, 0}, {1.0f, 0.35f, 2.0f});      // chassis
        AddBox(*m, {0, 0.65f, -0.1f}, {0.8f, 0.3f, 1.0f});   // cabin
        // The boxes above opened submesh 0 implicitly, so the wheels become submesh 1.
        m->BeginSubMesh();
        // Cylinders stand along Y; a quarter turn about Z lays them along X as wheels. Their
        // centre height equals their radius, 0.2, so they touch y = 0.
        const Quat sideways = Quat::AngleAxis(90.0f, Vec3::forward());
        for (float x : {-0.45f, 0.45f}) {
            for (float z : {-0.65f, 0.65f}) AddCylinder(*m, {x, 0.2f, z}, 0.2f, 0.15f, 10, sideways);
        }
        m->BeginSubMesh();
        // The cabin spans z from −0.6 to 0.4, so these 0.02 thick panes sit directly against its
        // front and back.
        AddBox(*m, {0, 0.68f, 0.41f}, {0.7f, 0.2f, 0.02f});  // windscreen
        AddBox(*m, {0, 0.68f, -0.61f}, {0.7f, 0.2f, 0.02f}); // rear window
        // Added last because offsets are made only for vertices that already exist. Points above y
        // = 0.5 lose 80% of their height over it: the roof at 0.8 drops by 0.24 to 0.56 at weight
        // 100.
        m->AddBlendShape("Crush", [](Vec3 p) { return p.y > 0.5f ? Vec3(0, 0.5f - p.y, 0) * 0.8f : Vec3::zero(); });
        return m;
    }();
    return mesh;
}

}  // namespace gy
