#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gy {

class GameObject;

// How a freshly made object tree stood: every object's local pose, layer and active flag and every
// component's enabled flag, in one walk order, so that a used tree of the same shape can be put back so.
class TemplateSnapshot {
public:
    static TemplateSnapshot Of(const GameObject& root);
    // Puts `root`'s tree back as recorded (the root's own active flag is left to the caller); false, with
    // nothing changed, when the tree is not of the recorded shape.
    bool Restore(GameObject& root) const;
    bool empty() const { return nodes_.empty(); }

private:
    struct Node {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        int layer;
        bool active;
        std::size_t componentCount;
    };
    void Record(const GameObject& object);
    bool Matches(const GameObject& object, std::size_t& node) const;
    void Apply(GameObject& object, bool isRoot, std::size_t& node, std::size_t& component) const;

    std::vector<Node> nodes_;
    std::vector<bool> enabled_;  // every component after each object's transform, in walk order
};

}  // namespace gy
