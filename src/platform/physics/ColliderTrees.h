#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "platform/physics/LayerMask.h"
#include "platform/physics/NearBoxes.h"
#include "platform/physics/TreePlace.h"

namespace gy {

// The world's fixtures once more, in a tree for each layer and kind: solid or trigger, standing on a static
// body of its own or carried by a moving one. Box2D's broad phase keeps them all in one tree, where large
// boxes (walls, locked areas, zones) overlap almost every spot, so a short ray along a belt walked most of
// the tree. Here a query walks only the layers and kinds it asks for: a ray the solids of its layers, and the
// trigger search of a static collider only what moving bodies carry, since two static colliders never pair.
// A fixture's box is followed whenever its pose may have changed, so a query finds every fixture it overlaps;
// the shape tests decide.
class ColliderTrees {
public:
    // Which kinds of fixture a query takes, as bits.
    enum Kind : unsigned { kStaticSolid = 1, kCarriedSolid = 2, kStaticTrigger = 4, kCarriedTrigger = 8 };
    static constexpr unsigned kSolids = kStaticSolid | kCarriedSolid;
    static constexpr unsigned kTriggers = kStaticTrigger | kCarriedTrigger;
    static constexpr unsigned kCarried = kCarriedSolid | kCarriedTrigger;

    static Kind KindOf(const b2Fixture& fixture) {
        const bool carried = fixture.GetBody()->GetType() != b2_staticBody;
        if (fixture.IsSensor()) return carried ? kCarriedTrigger : kStaticTrigger;
        return carried ? kCarriedSolid : kStaticSolid;
    }

    // The fixture's box: its broad-phase box while its body takes part in the world (a moving body's covers
    // the whole step's sweep), else the shape's where its body stands.
    static b2AABB BoxOf(const b2Fixture& fixture) {
        const b2Body& body = *fixture.GetBody();
        if (body.IsEnabled()) return fixture.GetAABB(0);
        b2AABB box;
        fixture.GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        return box;
    }

    TreePlace Insert(b2Fixture& fixture, int layer);
    void Remove(TreePlace place);
    // Follows the fixture's current box (BoxOf it), into another tree when its layer or kind changed.
    void Follow(b2Fixture& fixture, const b2AABB& box, int layer, TreePlace& place);

    // Whether any fixture of the given layers is kept, among the solids or (when asked) the triggers too.
    bool Holds(LayerMask layers, bool triggers) const {
        return (Slots{layers.value} & FilledOf(triggers ? kSolids | kTriggers : kSolids)) != 0;
    }

    // Calls `visit(fixture)` for every fixture of the given kinds (of the given layers, or of any) whose box
    // overlaps `box`, until it returns false.
    template <typename Visit>
    void Query(const b2AABB& box, unsigned kinds, Visit&& visit) const {
        QuerySlots(box, kEverySlot, kinds, visit);
    }
    template <typename Visit>
    void Query(const b2AABB& box, LayerMask layers, unsigned kinds, Visit&& visit) const {
        QuerySlots(box, Slots{layers.value}, kinds, visit);
    }

    // As Query over every layer, without stopping early, but answering from what `near` kept of each tree
    // where that still holds, and gathering it again where not.
    template <typename Visit>
    void QueryNear(const b2AABB& box, unsigned kinds, NearBoxes& near, Visit&& visit) const {
        QueryNearSlots(box, kEverySlot, kinds, near, visit);
    }
    // The same over the given layers only; `near` then keeps only their trees.
    template <typename Visit>
    void QueryNear(const b2AABB& box, LayerMask layers, unsigned kinds, NearBoxes& near, Visit&& visit) const {
        QueryNearSlots(box, Slots{layers.value}, kinds, near, visit);
    }

    // Calls `visit(fixture, input)` for every fixture of the asked layers, solid or (if asked) trigger, whose
    // box the ray crosses; `visit` returns the fraction to clip the ray to, as Box2D's tree callbacks do.
    // Each tree's walk starts clipped to where the walks before it ended.
    template <typename Visit>
    void RayCast(b2RayCastInput input, LayerMask layers, bool triggers, Visit&& visit) const;

private:
    // One slot past the mask's layers takes objects whose layer no mask can name.
    static constexpr int kLayerSlots = 33;
    static constexpr int kKinds = 4;
    using Slots = std::uint64_t;  // a bit for each layer slot
    static constexpr Slots kEverySlot = (Slots{1} << kLayerSlots) - 1;

    static int SlotOf(int layer) { return layer >= 0 && layer < kLayerSlots - 1 ? layer : kLayerSlots - 1; }
    static int KindIndex(Kind kind) { return std::countr_zero(static_cast<unsigned>(kind)); }
    // Trees are numbered kind by kind, then slot by slot: the order EachTree walks them in.
    static int TreeFor(const b2Fixture& fixture, int layer) {
        return kLayerSlots * KindIndex(KindOf(fixture)) + SlotOf(layer);
    }
    static std::size_t KindOfTree(int tree) { return static_cast<std::size_t>(tree / kLayerSlots); }
    static Slots SlotBitOfTree(int tree) { return Slots{1} << (tree % kLayerSlots); }

    // How far round a moving fixture's box its neighbours are gathered: a walking worker crosses that in a
    // dozen steps or more.
    static constexpr float kNearReach = 1.0f;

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

    template <typename Keep>
    struct Gatherer {
        Keep& keep;
        bool QueryCallback(int32 proxy) { return keep(proxy); }
    };

    // Calls `walk(tree)` for each tree that holds something, among those of the given kinds and slots, kind
    // by kind, until it returns false.
    template <typename Walk>
    bool EachTree(Slots slots, unsigned kinds, Walk&& walk) const;
    // The slots whose tree holds something, among the given kinds.
    Slots FilledOf(unsigned kinds) const {
        Slots filled = 0;
        for (unsigned left = kinds; left != 0; left &= left - 1)
            filled |= filled_[static_cast<std::size_t>(std::countr_zero(left))];
        return filled;
    }
    template <typename Visit>
    void QuerySlots(const b2AABB& box, Slots slots, unsigned kinds, Visit& visit) const;
    template <typename Visit>
    void QueryNearSlots(const b2AABB& box, Slots slots, unsigned kinds, NearBoxes& near, Visit& visit) const;

    // Counts a change of the tree, where a box was added, taken away or refiled, touching `box`.
    void Changed(int tree, const b2AABB& box);
    // Whether a box of the tree that overlaps `area` may have been added, taken away or refiled since its
    // change count was `since`.
    bool ChangedWithin(int tree, std::uint64_t since, const b2AABB& area) const;

    static constexpr int kTrees = kKinds * kLayerSlots;
    std::array<b2DynamicTree, kTrees> trees_;
    std::array<int, kTrees> counts_{};
    // For each tree, how often a box was added, taken away or refiled in it, and where the latest changes
    // were, by change count: each one's box before and after.
    static constexpr std::uint64_t kChangesKept = 16;
    std::array<std::uint64_t, kTrees> changes_{};
    std::array<std::array<b2AABB, kChangesKept>, kTrees> changedBoxes_{};
    std::array<Slots, kKinds> filled_{};  // for each kind, the slots whose tree holds something
};

template <typename Walk>
bool ColliderTrees::EachTree(Slots slots, unsigned kinds, Walk&& walk) const {
    for (unsigned kindsLeft = kinds; kindsLeft != 0; kindsLeft &= kindsLeft - 1) {
        const int kind = std::countr_zero(kindsLeft);
        for (Slots left = slots & filled_[static_cast<std::size_t>(kind)]; left != 0; left &= left - 1) {
            const int tree = kLayerSlots * kind + std::countr_zero(left);
            if (!walk(trees_[static_cast<std::size_t>(tree)])) return false;
        }
    }
    return true;
}

template <typename Visit>
void ColliderTrees::QuerySlots(const b2AABB& box, Slots slots, unsigned kinds, Visit& visit) const {
    bool going = true;
    auto until = [&](b2Fixture& fixture) { return going = visit(fixture); };
    EachTree(slots, kinds, [&](const b2DynamicTree& tree) {
        Walker<decltype(until)> walker{tree, until, 1.0f};
        tree.Query(&walker, box);
        return going;
    });
}

template <typename Visit>
void ColliderTrees::QueryNearSlots(const b2AABB& box, Slots slots, unsigned kinds, NearBoxes& near,
                                   Visit& visit) const {
    if (!near.reach.Contains(box)) {
        const b2Vec2 reach(kNearReach, kNearReach);
        near.Regather({box.lowerBound - reach, box.upperBound + reach});
    }
    // What `near` kept is listed in the order the trees are walked in, so one pass along it finds each.
    std::size_t first = 0;
    auto gathered = near.trees.begin();
    EachTree(slots, kinds, [&](const b2DynamicTree& tree) {
        const int index = static_cast<int>(&tree - trees_.data());
        const std::uint64_t changes = changes_[static_cast<std::size_t>(index)];
        for (; gathered != near.trees.end() && gathered->tree < index; ++gathered) first += gathered->count;
        // A tree not met before is gathered now.
        const bool met = gathered != near.trees.end() && gathered->tree == index;
        if (!met) gathered = near.trees.insert(gathered, {index, changes, 0});
        if (met && gathered->changes != changes && !ChangedWithin(index, gathered->changes, near.reach)) {
            gathered->changes = changes;  // every change since lay elsewhere: what was kept still holds
        }
        if (!met || gathered->changes != changes) {
            // Gathered anew at the end, then moved into its place.
            const auto start = near.proxies.begin() + static_cast<std::ptrdiff_t>(first);
            near.proxies.erase(start, start + static_cast<std::ptrdiff_t>(gathered->count));
            const std::size_t end = near.proxies.size();
            auto keep = [&](int proxy) {
                near.proxies.push_back(proxy);
                return true;
            };
            Gatherer<decltype(keep)> gatherer{keep};
            tree.Query(&gatherer, near.reach);
            std::rotate(near.proxies.begin() + static_cast<std::ptrdiff_t>(first),
                        near.proxies.begin() + static_cast<std::ptrdiff_t>(end), near.proxies.end());
            gathered->changes = changes;
            gathered->count = near.proxies.size() - end;
        }
        for (std::size_t i = first; i < first + gathered->count; ++i) {
            const int proxy = near.proxies[i];
            if (b2TestOverlap(tree.GetFatAABB(proxy), box))
                visit(*static_cast<b2Fixture*>(tree.GetUserData(proxy)));
        }
        first += gathered->count;
        ++gathered;
        return true;
    });
}

template <typename Visit>
void ColliderTrees::RayCast(b2RayCastInput input, LayerMask layers, bool triggers, Visit&& visit) const {
    EachTree(layers.value, triggers ? kSolids | kTriggers : kSolids, [&](const b2DynamicTree& tree) {
        Walker<Visit> walker{tree, visit, input.maxFraction};
        tree.RayCast(&walker, input);
        input.maxFraction = walker.clippedAt;
        return walker.clippedAt > 0.0f;
    });
}

}  // namespace gy
