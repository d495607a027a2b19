#include "platform/physics/ColliderTrees.h"

namespace gy {

namespace {
// Added to the tree's own margin round the box of a fixture that moved out of its box: walking workers and
// what they carry then step out of it every several steps, where the tree's margin alone refiled them about
// every other step. The larger boxes cost the searches less than the refiling they save.
constexpr float kMovingMargin = 0.6f;
}  // namespace

TreePlace ColliderTrees::Insert(b2Fixture& fixture, int layer) {
    const int tree = TreeFor(fixture, layer);
    ++changes_[static_cast<std::size_t>(tree)];
    if (counts_[static_cast<std::size_t>(tree)]++ == 0) {
        filled_[static_cast<std::size_t>(tree % kKinds)] |= Slots{1} << (tree / kKinds);
    }
    return {tree, trees_[static_cast<std::size_t>(tree)].CreateProxy(BoxOf(fixture), &fixture)};
}

void ColliderTrees::Remove(TreePlace place) {
    trees_[static_cast<std::size_t>(place.tree)].DestroyProxy(place.proxy);
    ++changes_[static_cast<std::size_t>(place.tree)];
    if (--counts_[static_cast<std::size_t>(place.tree)] == 0) {
        filled_[static_cast<std::size_t>(place.tree % kKinds)] &= ~(Slots{1} << (place.tree / kKinds));
    }
}

void ColliderTrees::Follow(b2Fixture& fixture, const b2AABB& box, int layer, TreePlace& place) {
    if (place.tree != TreeFor(fixture, layer)) {
        Remove(place);
        place = Insert(fixture, layer);
        return;
    }
    // A box still inside its margin stays where it is filed, however much smaller it has become: queries need
    // only that the filed box covers the fixture.
    b2DynamicTree& tree = trees_[static_cast<std::size_t>(place.tree)];
    if (tree.GetFatAABB(place.proxy).Contains(box)) return;
    const b2Vec2 margin(kMovingMargin, kMovingMargin);
    tree.MoveProxy(place.proxy, b2AABB{box.lowerBound - margin, box.upperBound + margin}, b2Vec2_zero);
    ++changes_[static_cast<std::size_t>(place.tree)];
}

}  // namespace gy
