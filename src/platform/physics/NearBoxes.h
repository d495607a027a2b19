#pragma once

#include <box2d/b2_collision.h>

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gy {

// What a moving fixture's trigger search keeps of the query trees from step to step: the boxes filed there
// that overlap a box wider than its own, and each tree's change count when they were gathered. While its box
// stays inside the wider one, a tree that has not changed since, or changed only well away from the wider
// box, need not be walked again: the kept boxes that overlap its box are the ones a walk would find. The
// walls and zones hardly ever change, and a tree of moving fixtures changes mostly where others walk.
struct NearBoxes {
    // Listed by tree number; a tree's boxes follow those of the trees listed before it in `proxies`.
    struct Gathered {
        int tree;
        std::uint64_t changes;
        std::size_t count;
    };
    // Empty until the first search, so that no box lies inside it.
    b2AABB reach{b2Vec2(FLT_MAX, FLT_MAX), b2Vec2(-FLT_MAX, -FLT_MAX)};
    std::vector<Gathered> trees;
    std::vector<int> proxies;

    // Forgets what was kept, keeping the room made for it: the next search gathers afresh.
    void Forget() {
        reach = {b2Vec2(FLT_MAX, FLT_MAX), b2Vec2(-FLT_MAX, -FLT_MAX)};
        trees.clear();
        proxies.clear();
    }
    // Forgets what was kept, to gather round `around` afresh. The first time, room is made for what a
    // collider meets on a busy floor: a pooled collider keeps it from use to use, so once each has been
    // searched, play allocates nothing here.
    void Regather(const b2AABB& around) {
        reach = around;
        trees.clear();
        proxies.clear();
        if (proxies.capacity() == 0) MakeRoom();
    }
    void MakeRoom() {
        trees.reserve(kTreesMet);
        proxies.reserve(kBoxesMet);
    }
    static constexpr std::size_t kTreesMet = 24;
    static constexpr std::size_t kBoxesMet = 64;
};

}  // namespace gy
