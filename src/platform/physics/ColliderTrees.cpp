#include "platform/physics/ColliderTrees.h"

namespace gy {

namespace {
// Added to the tree's own margin round the box of a fixture that moved out of its box: walking workers and
// what they carry then step out of it every several steps, where the tree's margin alone refiled them about
// every other step. The larger boxes cost the searches less than the refiling they save.
constexpr float kMovingMargin = 0.6f;
}  // namespace

void ColliderTrees::Changed(int tree, const b2AABB& box) {
    const std::uint64_t change = ++changes_[static_cast<std::size_t>(tree)];
    changedBoxes_[static_cast<std::size_t>(tree)][change % kChangesKept] = box;
}

bool ColliderTrees::ChangedWithin(int tree, std::uint64_t since, const b2AABB& area) const {
    const std::uint64_t latest = changes_[static_cast<std::size_t>(tree)];
    if (latest - since > kChangesKept) return true;
    const auto& boxes = changedBoxes_[static_cast<std::size_t>(tree)];
    for (std::uint64_t change = since + 1; change <= latest; ++change) {
        if (b2TestOverlap(boxes[change % kChangesKept], area)) return true;
    }
    return false;
}

TreePlace ColliderTrees::Insert(b2Fixture& fixture, int layer) {
    const int tree = TreeFor(fixture, layer);
    if (counts_[static_cast<std::size_t>(tree)]++ == 0) {
        filled_[KindOfTree(tree)] |= SlotBitOfTree(tree);
    }
    b2DynamicTree& filed = trees_[static_cast<std::size_t>(tree)];
    const int proxy = filed.CreateProxy(BoxOf(fixture), &fixture);
    Changed(tree, filed.GetFatAABB(proxy));
    return {tree, proxy};
}

void ColliderTrees::Remove(TreePlace place) {
    b2DynamicTree& filed = trees_[static_cast<std::size_t>(place.tree)];
    Changed(place.tree, filed.GetFatAABB(place.proxy));
    filed.DestroyProxy(place.proxy);
    if (--counts_[static_cast<std::size_t>(place.tree)] == 0) {
        filled_[KindOfTree(place.tree)] &= ~SlotBitOfTree(place.tree);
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
    b2AABB touched = tree.GetFatAABB(place.proxy);
    tree.MoveProxy(place.proxy, b2AABB{box.lowerBound - margin, box.upperBound + margin}, b2Vec2_zero);
    touched.Combine(tree.GetFatAABB(place.proxy));
    Changed(place.tree, touched);
}

}  // namespace gy
