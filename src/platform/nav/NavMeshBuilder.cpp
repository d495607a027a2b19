/*
 * Turns a flat rectangle with convex holes into a Detour navigation mesh. LayFloor writes Recast's
 * compact heightfield directly, then Build marks the obstacles in it and narrows it step by step
 * into regions, contours, polygons and a detail mesh, which Detour packs into one tile. Each step
 * reads what the one before it left, so their order is fixed. The working data is local to the
 * call, and NavMeshSurface runs Build on another thread at start. A step that reports failure ends
 * the build with a null mesh.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <cmath>

#include "platform/core/Log.h"

namespace gy {

namespace {

constexpr float kCellHeight = 0.2f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentClimb = 0.4f;
// Detour refuses to pack polygons of more than six corners, so this cannot be raised on its own.
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkableFlag = 1;

// Carries Recast's own free function in the type, so every early return in Build releases what was
// allocated so far.
template <typename T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, RecastFree<T, Free>>;

// The floor is flat and covers the whole grid, so its compact heightfield is known without voxelising it:
// in every column one span, on top of the floor at the height the rasteriser snaps a flat surface to, with
// open space above it as tall as a span records, joined to each neighbour on the grid (all at that height).
bool LayFloor(const float* bmin, const float* bmax, float cs, float floorHeight, int width, int depth,
              int walkableHeight, int walkableClimb, rcCompactHeightfield& field) {
    const int cells = width * depth;
    if (width <= 0 || depth <= 0 || cells >= (1 << 24)) return false;  // a cell's span index has 24 bits
    const float above = floorHeight - bmin[1];
    const float inverseCellHeight = 1.0f / kCellHeight;
    const int bottom = rcClamp(static_cast<int>(std::floor(above * inverseCellHeight)), 0, RC_SPAN_MAX_HEIGHT);
    // At least one cell above the bottom, so a floor exactly on a cell boundary still has
    // thickness: with the floor at 0 and bmin at -1, both roundings give 5 and the top becomes 6.
    const int top = rcClamp(static_cast<int>(std::ceil(above * inverseCellHeight)), bottom + 1, RC_SPAN_MAX_HEIGHT);

    field.width = width;
    field.height = depth;
    field.spanCount = cells;
    field.walkableHeight = walkableHeight;
    field.walkableClimb = walkableClimb;
    field.maxRegions = 0;
    rcVcopy(field.bmin, bmin);
    rcVcopy(field.bmax, bmax);
    // Raises the bounds by the agent's height, 10 cells of 0.2 or 2 units, to take in the open
    // space over the floor.
    field.bmax[1] += static_cast<float>(walkableHeight) * kCellHeight;
    field.cs = cs;
    field.ch = kCellHeight;
    field.cells = static_cast<rcCompactCell*>(rcAlloc(sizeof(rcCompactCell) * cells, RC_ALLOC_PERM));
    field.spans = static_cast<rcCompactSpan*>(rcAlloc(sizeof(rcCompactSpan) * cells, RC_ALLOC_PERM));
    field.areas = static_cast<unsigned char*>(rcAlloc(sizeof(unsigned char) * cells, RC_ALLOC_PERM));
    // Arrays already allocated stay with the field, whose owner in Build frees them.
    if (!field.cells || !field.spans || !field.areas) return false;
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const int i = x + z * width;
            field.cells[i].index = static_cast<unsigned int>(i);
            field.cells[i].count = 1;
            rcCompactSpan& span = field.spans[i];
            span = rcCompactSpan{};
            span.y = static_cast<unsigned short>(top);
            span.h = 0xff;
            for (int dir = 0; dir < 4; ++dir) {
                const int nx = x + rcGetDirOffsetX(dir);
                const int nz = z + rcGetDirOffsetY(dir);
                // A connection holds the neighbour's span index within its own cell; with one span
                // a cell that is 0, and the grid's rim has no neighbour.
                rcSetCon(span, dir, nx < 0 || nz < 0 || nx >= width || nz >= depth ? RC_NOT_CONNECTED : 0);
            }
            field.areas[i] = RC_WALKABLE_AREA;
        }
    }
    return true;
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshPtr NavMeshBuilder::Build(const NavMeshInput& input) {
    // Recast's own logging and timing are off; the message from fail is what gets logged.
    rcContext ctx(false);
    const float cs = input.cellSize;
    const float y = input.floorHeight;
    // Vec2's y carries Z here. The margin of 1 below and above puts the floor inside the height
    // band that the obstacles are marked over.
    const float bmin[3] = {input.floorMin.x, y - 1.0f, input.floorMin.y};
    const float bmax[3] = {input.floorMax.x, y + 1.0f, input.floorMax.y};
    int width = 0;
    int height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    const int walkableHeight = static_cast<int>(std::ceil(kAgentHeight / kCellHeight));
    const int walkableClimb = static_cast<int>(std::floor(kAgentClimb / kCellHeight));
    // Height and radius round up and climb rounds down, so the mesh never promises more room than
    // the agent needs: radius 0.5 with cells of 0.2 becomes 3 cells, or 0.6.
    const int walkableRadius = static_cast<int>(std::ceil(input.agentRadius / cs));

    auto fail = [](const char* step) {
        Log::Error("Navigation mesh: {} failed; check the floor's size and the cell size", step);
        return NavMeshPtr{};
    };

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!LayFloor(bmin, bmax, cs, y, width, height, walkableHeight, walkableClimb, *compact)) {
        return fail("laying the floor");
    }
    std::vector<float> corners;
    for (const auto& outline : input.obstacles) {
        corners.clear();
        for (Vec2 p : outline) corners.insert(corners.end(), {p.x, y, p.y});
        rcMarkConvexPolyArea(&ctx, corners.data(), static_cast<int>(outline.size()), bmin[1], bmax[1], RC_NULL_AREA,
                             *compact);
    }
    // After the cut-outs, so agents keep their radius from obstacles as well as from the floor's edge.
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *compact)) return fail("eroding");
    if (!rcBuildDistanceField(&ctx, *compact)) return fail("distance field");
    // The region sizes are counted in cells, so their real area shrinks with the cell size: at
    // 0.2, 4 cells cover 0.16 square units and 400 cover 16.
    if (!rcBuildRegions(&ctx, *compact, 0, 4, 400)) return fail("regions");

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    // The longest edge is given in cells, so dividing keeps it at about 12 units whatever the cell
    // size: 60 cells at 0.2.
    if (!rcBuildContours(&ctx, *compact, 1.3f, static_cast<int>(12.0f / cs), *contours)) return fail("contours");
    Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, kVertsPerPoly, *polys)) return fail("polygons");
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *polys, *compact, cs * 6.0f, kCellHeight, *detail)) return fail("detail mesh");
    // Recast counts an empty result as success, as when obstacles and erosion leave no floor, so
    // it is caught here.
    if (polys->npolys == 0) return fail("finding any walkable floor");
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, not in the cell counts Recast was given.
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = input.agentRadius;
    params.walkableClimb = kAgentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cs;
    params.ch = kCellHeight;
    // NavPolygonGrid files polygons in the order of this tree's leaves, to match the order of
    // Detour's searches.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("packing the Detour data");

    NavMeshPtr mesh(dtAllocNavMesh());
    // Once init succeeds the mesh owns the data and frees it with the tile; until then it must be
    // freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("loading the Detour data");
    }
    return mesh;
}

}  // namespace gy
