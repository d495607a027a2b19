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

void ColliderTrees::Follow(b2Fixture& fixture, int layer, TreePlace& place) {
    if (place.tree != TreeFor(fixture, layer)) {
        Remove(place);
        place = Insert(fixture, layer);
        return;
    }
    // The margin round each box keeps small moves from reinserting it. Leaning it the way it went would refile
    // walking workers less often, but the larger boxes cost the trigger search more than that saves.
    trees_[static_cast<std::size_t>(place.tree)].MoveProxy(place.proxy, BoxOf(fixture), b2Vec2_zero);
}

}  // namespace gy
