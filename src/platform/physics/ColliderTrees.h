#pragma once

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>

#include <array>
#include <bit>
#include <cstdint>

#include "platform/physics/LayerMask.h"
#include "platform/physics/TreePlace.h"

namespace gy {

// The world's fixtures once more, in a tree for each layer and kind (solid or trigger). Box2D's broad phase
// keeps them all in one tree, where large boxes (walls, locked areas, zones) overlap almost every spot, so a
// short ray along a belt walked most of the tree. Here a query walks only the layers and kinds it asks for.
// A fixture's box is followed whenever its pose may have changed, so a query finds every fixture it overlaps;
// the shape tests decide.
class ColliderTrees {
public:
    TreePlace Insert(b2Fixture& fixture, int layer);
    void Remove(TreePlace place);
    // Follows the fixture's current box, into another tree when its layer changed.
    void Follow(b2Fixture& fixture, int layer, TreePlace& place);

    // Whether any fixture of the given layers is kept, among the solids or (when asked) the triggers too.
    bool Holds(LayerMask layers, bool triggers) const {
        return (layers.value & (filledSolids_ | (triggers ? filledTriggers_ : 0))) != 0;
    }

    // Calls `visit(fixture)` for every fixture of the asked kinds, whatever its layer, whose box overlaps `box`,
    // until it returns false.
    template <typename Visit>
    void Query(const b2AABB& box, bool solids, bool triggers, Visit&& visit) const;

    // Calls `visit(fixture, input)` for every fixture of the asked layers and kinds whose box the ray crosses;
    // `visit` returns the fraction to clip the ray to, as Box2D's tree callbacks do. Each tree's walk starts
    // clipped to where the walks before it ended.
    template <typename Visit>
    void RayCast(b2RayCastInput input, LayerMask layers, bool triggers, Visit&& visit) const;

private:
    // One slot past the mask's layers takes objects whose layer no mask can name.
    static constexpr int kLayerSlots = 33;
    using Slots = std::uint64_t;  // a bit for each layer slot
    static constexpr Slots kEverySlot = (Slots{1} << kLayerSlots) - 1;

    static int SlotOf(int layer) { return layer >= 0 && layer < kLayerSlots - 1 ? layer : kLayerSlots - 1; }
    static int TreeFor(const b2Fixture& fixture, int layer) {
        return 2 * SlotOf(layer) + (fixture.IsSensor() ? 1 : 0);
    }
    // Whether the fixture, of the given layer now, is kept where its layer belongs.
    static bool InItsTree(const b2Fixture& fixture, int layer, TreePlace place) {
        return place.tree == TreeFor(fixture, layer);
    }

    template <typename Visit>
    struct Walker {
        const b2DynamicTree& tree;
        Visit& visit;
        float clippedAt;
        bool QueryCallback(int32 proxy) { return visit(*static_cast<b2Fixture*>(tree.GetUserData(proxy))); }
        float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
            const float clip = visit(*static_cast<b2Fixture*>(tree.GetUserData(proxy)), input);
            if (clip >= 0.0f && clip < clippedAt) clippedAt = clip;
            return clip;
        }
    };

    // Calls `walk(tree)` for each tree that holds something, among the solids' or triggers' of the given slots,
    // until it returns false.
    template <typename Walk>
    bool EachTree(Slots slots, bool trigger, Walk&& walk) const;

    std::array<b2DynamicTree, 2 * kLayerSlots> trees_;
    std::array<int, 2 * kLayerSlots> counts_{};
    Slots filledSolids_ = 0, filledTriggers_ = 0;  // an empty tree is not walked at all
};

template <typename Walk>
bool ColliderTrees::EachTree(Slots slots, bool trigger, Walk&& walk) const {
    for (Slots left = slots & (trigger ? filledTriggers_ : filledSolids_); left != 0; left &= left - 1) {
        const int tree = 2 * std::countr_zero(left) + (trigger ? 1 : 0);
        if (!walk(trees_[static_cast<std::size_t>(tree)])) return false;
    }
    return true;
}

template <typename Visit>
void ColliderTrees::Query(const b2AABB& box, bool solids, bool triggers, Visit&& visit) const {
    bool going = true;
    auto until = [&](b2Fixture& fixture) { return going = visit(fixture); };
    auto walk = [&](const b2DynamicTree& tree) {
        Walker<decltype(until)> walker{tree, until, 1.0f};
        tree.Query(&walker, box);
        return going;
    };
    if (solids && !EachTree(kEverySlot, false, walk)) return;
    if (triggers) EachTree(kEverySlot, true, walk);
}

template <typename Visit>
void ColliderTrees::RayCast(b2RayCastInput input, LayerMask layers, bool triggers, Visit&& visit) const {
    auto walk = [&](const b2DynamicTree& tree) {
        Walker<Visit> walker{tree, visit, input.maxFraction};
        tree.RayCast(&walker, input);
        input.maxFraction = walker.clippedAt;
        return walker.clippedAt > 0.0f;
    };
    if (!EachTree(layers.value, false, walk)) return;
    if (triggers) EachTree(layers.value, true, walk);
}

}  // namespace gy
