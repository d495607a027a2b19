/*
 * Records an object tree depth first and writes the record back onto a tree of the same shape.
 * Record, Matches and Apply must visit parents before children in the same order, because nodes
 * and enabled flags are paired by position alone. Restore checks the whole tree before Apply
 * changes anything.
 */
#include "frame/TemplateSnapshot.h"

#include "platform/scene/GameObject.h"

namespace gy {

TemplateSnapshot TemplateSnapshot::Of(const GameObject& root) {
    TemplateSnapshot snapshot;
    snapshot.Record(root);
    return snapshot;
}

void TemplateSnapshot::Record(const GameObject& object) {
    const Transform& t = object.transform();
    nodes_.push_back({t.localPosition(), t.localRotation(), t.localScale(), object.layer(), object.activeSelf(),
                      object.components().size()});
    // Starts at 1 to pass over the transform; Apply must start there too, or the flags would
    // shift.
    for (std::size_t i = 1; i < object.components().size(); ++i) enabled_.push_back(object.components()[i]->enabled());
    for (const Transform* child : t.children()) Record(child->gameObject());
}

bool TemplateSnapshot::Restore(GameObject& root) const {
    std::size_t node = 0;
    // Matches fails on surplus objects; the comparison with the node count catches a tree with too
    // few.
    if (!Matches(root, node) || node != nodes_.size()) return false;
    std::size_t appliedNode = 0;
    std::size_t component = 0;
    Apply(root, true, appliedNode, component);
    return true;
}

bool TemplateSnapshot::Matches(const GameObject& object, std::size_t& node) const {
    // Shape means the number of components and children, not the components' types.
    if (node >= nodes_.size() || nodes_[node].componentCount != object.components().size()) return false;
    ++node;
    for (const Transform* child : object.transform().children()) {
        if (!Matches(child->gameObject(), node)) return false;
    }
    return true;
}

void TemplateSnapshot::Apply(GameObject& object, bool isRoot, std::size_t& node, std::size_t& component) const {
    const Node& recorded = nodes_[node++];
    Transform& t = object.transform();
    t.SetLocalPosition(recorded.position);
    t.SetLocalRotation(recorded.rotation);
    t.SetLocalScale(recorded.scale);
    object.SetLayer(recorded.layer);
    if (!isRoot) object.SetActive(recorded.active);
    for (std::size_t i = 1; i < object.components().size(); ++i) object.components()[i]->SetEnabled(enabled_[component++]);
    for (Transform* child : t.children()) Apply(child->gameObject(), false, node, component);
}

}  // namespace gy
