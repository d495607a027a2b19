#pragma once

#include <box2d/b2_collision.h>

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gy {

// What a moving fixture's trigger search keeps of the query trees from step to step: the boxes filed there
// that overlap a box wider than its own, and each tree's change count when they were gathered. While its box
// stays inside the wider one, a tree that has not changed since need not be walked again: the kept boxes
// that overlap its box are the ones a walk would find. The walls and zones hardly ever change, and a tree of
// moving fixtures often stands unchanged for a few steps now that they are refiled with a wide margin.
struct NearBoxes {
    // A tree's boxes follow those of the trees listed before it in `proxies`.
    struct Gathered {
        int tree;
        std::uint64_t changes;
        std::size_t count;
    };
    // Empty until the first search, so that no box lies inside it.
    b2AABB reach{b2Vec2(FLT_MAX, FLT_MAX), b2Vec2(-FLT_MAX, -FLT_MAX)};
    std::vector<Gathered> trees;
    std::vector<int> proxies;
};

}  // namespace gy
