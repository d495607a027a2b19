#pragma once

#include <vector>

#include "platform/scene/EngineSystem.h"

namespace gy {

class ResourceItem;

// The items of the current engine that stand parked, kept by the items themselves as they park and leave.
// They are few, so the player's car collector looks at them before it searches the ground around it.
class ParkedItems : public EngineSystem {
public:
    static void Add(ResourceItem& item);
    static void Remove(ResourceItem& item);
    // Oldest first.
    static const std::vector<ResourceItem*>& Of();

private:
    std::vector<ResourceItem*> items_;
};

}  // namespace gy
