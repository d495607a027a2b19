#include "platform/physics/ColliderTrees.h"

namespace gy {

TreePlace ColliderTrees::Insert(b2Fixture& fixture, int layer) {
    const int tree = TreeFor(fixture, layer);
    if (counts_[static_cast<std::size_t>(tree)]++ == 0) {
        filled_[static_cast<std::size_t>(tree % kKinds)] |= Slots{1} << (tree / kKinds);
    }
    return {tree, trees_[static_cast<std::size_t>(tree)].CreateProxy(BoxOf(fixture), &fixture)};
}

void ColliderTrees::Remove(TreePlace place) {
    trees_[static_cast<std::size_t>(place.tree)].DestroyProxy(place.proxy);
    if (--counts_[static_cast<std::size_t>(place.tree)] == 0) {
        filled_[static_cast<std::size_t>(place.tree % kKinds)] &= ~(Slots{1} << (place.tree / kKinds));
    }
}

void ColliderTrees::Follow(b2Fixture& fixture, int layer, TreePlace& place, b2Vec2 moved) {
    if (place.tree != TreeFor(fixture, layer)) {
        Remove(place);
        place = Insert(fixture, layer);
        return;
    }
    trees_[static_cast<std::size_t>(place.tree)].MoveProxy(place.proxy, BoxOf(fixture), moved);
}

}  // namespace gy
