/*
 * Builds flat-shaded geometry triangle by triangle and bends copies of it by weighted offsets.
 * Each added triangle gets three vertices of its own, so a face's normal can be set without
 * disturbing its neighbours. Nothing here renews the mesh's version; that is left to Changed().
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace gy {

void Mesh::BeginSubMesh() {
    subMeshes.push_back({static_cast<std::uint32_t>(indices.size()), 0});
}

void Mesh::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    if (subMeshes.empty()) BeginSubMesh();
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Vec3 normal = Vec3::Cross(b.position - a.position, c.position - a.position).normalized();
    for (MeshVertex v : {a, b, c}) {
        v.normal = normal;
        vertices.push_back(v);
    }
    for (std::uint32_t i = 0; i < 3; ++i) indices.push_back(base + i);
    subMeshes.back().indexCount += 3;
}

void Mesh::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    // The split runs along a–c, so a quad costs six vertices, and both halves share one normal
    // only if the corners lie in a plane.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

int Mesh::BlendShapeIndex(std::string_view shapeName) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i) {
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    }
    return -1;
}

void Mesh::Deform(const std::vector<float>& weights, std::vector<MeshVertex>& out) const {
    out.assign(vertices.begin(), vertices.end());
    const std::size_t shapes = std::min(weights.size(), blendShapes.size());
    for (std::size_t s = 0; s < shapes; ++s) {
        // Weights are percentages: 50 moves a vertex by half its offset, and the moves of several
        // shapes add up.
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) continue;
        const std::vector<Vec3>& offsets = blendShapes[s].offsets;
        const std::size_t count = std::min(offsets.size(), out.size());
        for (std::size_t i = 0; i < count; ++i) out[i].position += offsets[i] * w;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = out[indices[i]];
        MeshVertex& b = out[indices[i + 1]];
        MeshVertex& c = out[indices[i + 2]];
        const Vec3 n = Vec3::Cross(b.position - a.position, c.position - a.position).normalized();
        // A triangle squashed to zero area has no direction, so it keeps the normal copied from
        // the rest pose.
        if (n.sqrMagnitude() > 0.0f) a.normal = b.normal = c.normal = n;
    }
}

}  // namespace gy
