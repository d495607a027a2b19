#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Vec2.h"

class dtNavMesh;

namespace gy {

// What a navigation mesh is made from: a flat walkable floor rectangle and the footprints of the solid
// things standing on it. Agents keep `agentRadius` away from obstacles and from the floor's edge.
struct NavMeshInput {
    Vec2 floorMin;  // X, Z
    Vec2 floorMax;
    float floorHeight = 0.0f;
    float agentRadius = 0.5f;
    float cellSize = 0.2f;
    // Convex outlines in X, Z.
    std::vector<std::vector<Vec2>> obstacles;

    bool operator==(const NavMeshInput&) const = default;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Voxelises the floor with Recast, cuts the obstacles out and builds a single-tile Detour mesh whose
// polygons all carry flag 1 (Detour's filters reject flag 0). Null, with the reason logged, on failure.
class NavMeshBuilder {
public:
    static NavMeshPtr Build(const NavMeshInput& input);
};

}  // namespace gy
