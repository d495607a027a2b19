#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace gy {

// The way-points of a belt, in travel order. A node's forward is the direction of travel after it. A path
// has at least two nodes.
class SinglePath : public Component {
public:
    std::vector<Transform*> nodes;

    const std::vector<Transform*>& Nodes() const { return nodes; }
};

}  // namespace gy
