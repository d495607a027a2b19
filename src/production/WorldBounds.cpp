/*
 * Transforms each vertex to world space before comparing, so the box fits a rotated mesh tightly,
 * which transforming the corners of a local box would not.
 */
#include "production/WorldBounds.h"

#include <limits>

#include "platform/core/Mat4.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace gy {

WorldBounds WorldBounds::Of(const MeshRenderer& renderer) {
    if (!renderer.mesh || renderer.mesh->vertices.empty()) {
        const Vec3 at = renderer.transform().position();
        return {at, at};
    }
    const Mat4 toWorld = renderer.transform().localToWorldMatrix();
    constexpr float kFar = std::numeric_limits<float>::max();
    // The box starts inside out so that the first vertex sets both corners; the early return above
    // ensures there is one.
    WorldBounds bounds{{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
    for (const MeshVertex& vertex : renderer.mesh->vertices) {
        const Vec3 point = toWorld.MultiplyPoint3x4(vertex.position);
        bounds.min = Vec3::Min(bounds.min, point);
        bounds.max = Vec3::Max(bounds.max, point);
    }
    return bounds;
}

}  // namespace gy
