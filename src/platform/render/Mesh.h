#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace gy {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// A range of a mesh's indices drawn with one material: submesh i uses material i of its renderer.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A named per-vertex offset set standing in for a blend shape: at weight 100 every vertex moves by its offset.
struct BlendShape {
    std::string name;
    std::vector<Vec3> offsets;  // one per vertex
};

// Triangles for the renderer, built in code (see MeshFactory). Meshes are shared between renderers and
// uploaded to the GPU on first draw; call Changed() after editing one that has been drawn.
class Mesh {
public:
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShape> blendShapes;
    // Unique across meshes as well as edits, so the renderer never mistakes a new mesh for an old one.
    std::uint32_t version = NextVersion();

    void Changed() { version = NextVersion(); }

    // Appends a flat-shaded triangle or quad to the last submesh (starting the first one if there is none).
    // Its face is the side the normal Cross(b − a, c − a) points to.
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);
    // Later triangles go to a new submesh (and so to the renderer's next material).
    void BeginSubMesh();

    // A deformation whose offset for each vertex is `offset(restPosition)`; returns its index.
    template <typename OffsetFn>
    int AddBlendShape(std::string shapeName, OffsetFn offset) {
        BlendShape shape{std::move(shapeName), {}};
        shape.offsets.reserve(vertices.size());
        for (const MeshVertex& v : vertices) shape.offsets.push_back(offset(v.position));
        blendShapes.push_back(std::move(shape));
        return static_cast<int>(blendShapes.size()) - 1;
    }
    // The index of the named deformation, or −1.
    int BlendShapeIndex(std::string_view shapeName) const;

    // The vertices moved by the weighted deformations (weights 0 … 100, one per blend shape), normals
    // recomputed per triangle so deformed faces stay flat-lit.
    void Deform(const std::vector<float>& weights, std::vector<MeshVertex>& out) const;

private:
    static std::uint32_t NextVersion() {
        static std::uint32_t last = 0;
        return ++last;
    }
};

}  // namespace gy
