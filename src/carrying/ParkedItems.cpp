#include "carrying/ParkedItems.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace gy {

void ParkedItems::Add(ResourceItem& item) { Engine::Current().System<ParkedItems>().items_.push_back(&item); }

void ParkedItems::Remove(ResourceItem& item) {
    // An item may leave as the engine ends, when no item ever parked.
    auto* parked = Engine::HasCurrent() ? Engine::Current().FindSystem<ParkedItems>() : nullptr;
    if (parked) std::erase(parked->items_, &item);
}

const std::vector<ResourceItem*>& ParkedItems::Of() { return Engine::Current().System<ParkedItems>().items_; }

}  // namespace gy
