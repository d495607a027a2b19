#pragma once

#include <span>
#include <vector>

class dtNavMesh;

namespace gy {

// The polygons of a single-tile navigation mesh filed by ground cell, each cell's in the order the mesh's own
// searches meet them (the order of its bounding-volume tree), so that the polygons a point may lie on are
// found without walking that tree. A polygon is filed wherever its ground bounds, with a little room, reach.
class NavPolygonGrid {
public:
    static constexpr float kCellSize = 1.0f;

    void Build(const dtNavMesh& mesh);
    // The polygons whose ground bounds hold (x, z), in the mesh's search order; none off the mesh.
    std::span<const unsigned int> At(float x, float z) const;

private:
    float minX_ = 0.0f;
    float minZ_ = 0.0f;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> cellStarts_;  // into polygons_, one a cell and one more for the end
    std::vector<unsigned int> polygons_;
};

}  // namespace gy
