#include "platform/nav/NavPolygonGrid.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>

namespace gy {

namespace {
// Whether a point lies in a polygon is decided by float sums along its edges: a point on an edge, or a hair
// outside it, may be counted in. The room keeps every such polygon filed in the cell.
constexpr float kRoom = 0.05f;
}  // namespace

void NavPolygonGrid::Build(const dtNavMesh& mesh) {
    const dtMeshTile* tile = mesh.getTile(0);
    cellStarts_.clear();
    polygons_.clear();
    columns_ = rows_ = 0;
    if (!tile || !tile->header) return;
    const dtMeshHeader& header = *tile->header;
    minX_ = header.bmin[0] - kRoom;
    minZ_ = header.bmin[2] - kRoom;
    columns_ = static_cast<int>(std::ceil((header.bmax[0] + kRoom - minX_) / kCellSize));
    rows_ = static_cast<int>(std::ceil((header.bmax[2] + kRoom - minZ_) / kCellSize));
    const dtPolyRef base = mesh.getPolyRefBase(tile);

    struct Span {
        int x0, x1, z0, z1;
    };
    // Each polygon's cells, in the tree's order of its leaves: filing them in that order keeps every cell's
    // list in the order the mesh's searches meet the polygons.
    std::vector<std::pair<dtPolyRef, Span>> leaves;
    // Without a tree the searches meet the ground polygons in their own order.
    const bool tree = header.bvNodeCount > 0;
    for (int n = 0; n < (tree ? header.bvNodeCount : header.polyCount); ++n) {
        const int index = tree ? tile->bvTree[n].i : n;
        if (index < 0 || index >= header.polyCount) continue;
        const dtPoly& poly = tile->polys[index];
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
        float lowX = header.bmax[0], highX = header.bmin[0], lowZ = header.bmax[2], highZ = header.bmin[2];
        for (int v = 0; v < poly.vertCount; ++v) {
            const float* at = &tile->verts[poly.verts[v] * 3];
            lowX = std::min(lowX, at[0]);
            highX = std::max(highX, at[0]);
            lowZ = std::min(lowZ, at[2]);
            highZ = std::max(highZ, at[2]);
        }
        auto cell = [](float value, float origin, int count) {
            return std::clamp(static_cast<int>(std::floor((value - origin) / kCellSize)), 0, count - 1);
        };
        leaves.push_back({base | static_cast<dtPolyRef>(index),
                          {cell(lowX - kRoom, minX_, columns_), cell(highX + kRoom, minX_, columns_),
                           cell(lowZ - kRoom, minZ_, rows_), cell(highZ + kRoom, minZ_, rows_)}});
    }
    std::vector<int> counts(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
    for (const auto& [ref, span] : leaves) {
        for (int z = span.z0; z <= span.z1; ++z) {
            for (int x = span.x0; x <= span.x1; ++x) ++counts[static_cast<std::size_t>(z * columns_ + x)];
        }
    }
    cellStarts_.assign(counts.size(), 0);
    for (std::size_t c = 1; c < counts.size(); ++c) cellStarts_[c] = cellStarts_[c - 1] + counts[c - 1];
    polygons_.resize(static_cast<std::size_t>(cellStarts_.back()));
    std::vector<int> filled(cellStarts_.begin(), cellStarts_.end() - 1);
    for (const auto& [ref, span] : leaves) {
        for (int z = span.z0; z <= span.z1; ++z) {
            for (int x = span.x0; x <= span.x1; ++x) {
                polygons_[static_cast<std::size_t>(filled[static_cast<std::size_t>(z * columns_ + x)]++)] = ref;
            }
        }
    }
}

std::span<const unsigned int> NavPolygonGrid::At(float x, float z) const {
    const float column = std::floor((x - minX_) / kCellSize);
    const float row = std::floor((z - minZ_) / kCellSize);
    if (!(column >= 0.0f && row >= 0.0f && column < static_cast<float>(columns_) && row < static_cast<float>(rows_))) {
        return {};
    }
    const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                             static_cast<std::size_t>(column);
    return {polygons_.data() + cellStarts_[cell], polygons_.data() + cellStarts_[cell + 1]};
}

}  // namespace gy
