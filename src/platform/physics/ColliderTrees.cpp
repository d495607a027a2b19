#include "platform/physics/ColliderTrees.h"

namespace gy {

int ColliderTrees::Insert(b2Fixture& fixture) { return TreeOf(fixture).CreateProxy(fixture.GetAABB(0), &fixture); }

void ColliderTrees::Remove(const b2Fixture& fixture, int proxy) { TreeOf(fixture).DestroyProxy(proxy); }

void ColliderTrees::Follow(b2Fixture& fixture, int proxy) {
    // The margin round each box keeps small moves from reinserting it; it need not lean the way it went.
    TreeOf(fixture).MoveProxy(proxy, fixture.GetAABB(0), b2Vec2_zero);
}

}  // namespace gy
