#pragma once

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>

namespace gy {

// The world's fixtures once more, solids and triggers each in a tree of their own. Box2D's broad phase keeps both
// in one tree, and most of our colliders are triggers, so a ray or box that asks for solids only walked past
// every trigger's node on the way. Here a query walks just the kinds it asks for. A fixture's box is followed
// whenever its pose may have changed, so a query finds every fixture it overlaps; the shape tests decide.
class ColliderTrees {
public:
    // The fixture goes into the tree of its kind; returns its proxy there.
    int Insert(b2Fixture& fixture);
    void Remove(const b2Fixture& fixture, int proxy);
    // Follows the fixture's current box after its body moved.
    void Follow(b2Fixture& fixture, int proxy);

    // Calls `visit(fixture)` for every fixture of the asked kinds whose box overlaps `box`, until it returns false.
    template <typename Visit>
    void Query(const b2AABB& box, bool solids, bool triggers, Visit&& visit) const;

    // Calls `visit(fixture, input)` for every fixture of the asked kinds whose box the ray crosses; `visit`
    // returns the fraction to clip the ray to (as Box2D's tree callbacks do). Solids are walked first, and the
    // triggers' walk starts clipped to where the solids' ended.
    template <typename Visit>
    void RayCast(b2RayCastInput input, bool triggers, Visit&& visit) const;

private:
    const b2DynamicTree& TreeOf(const b2Fixture& fixture) const { return fixture.IsSensor() ? triggers_ : solids_; }
    b2DynamicTree& TreeOf(const b2Fixture& fixture) { return fixture.IsSensor() ? triggers_ : solids_; }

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

    b2DynamicTree solids_;
    b2DynamicTree triggers_;
};

template <typename Visit>
void ColliderTrees::Query(const b2AABB& box, bool solids, bool triggers, Visit&& visit) const {
    bool going = true;
    auto until = [&](b2Fixture& fixture) { return going = visit(fixture); };
    if (solids) {
        Walker<decltype(until)> walker{solids_, until, 1.0f};
        solids_.Query(&walker, box);
    }
    if (triggers && going) {
        Walker<decltype(until)> walker{triggers_, until, 1.0f};
        triggers_.Query(&walker, box);
    }
}

template <typename Visit>
void ColliderTrees::RayCast(b2RayCastInput input, bool triggers, Visit&& visit) const {
    Walker<Visit> solidWalker{solids_, visit, input.maxFraction};
    solids_.RayCast(&solidWalker, input);
    if (!triggers || solidWalker.clippedAt <= 0.0f) return;
    input.maxFraction = solidWalker.clippedAt;
    Walker<Visit> triggerWalker{triggers_, visit, input.maxFraction};
    triggers_.RayCast(&triggerWalker, input);
}

}  // namespace gy
