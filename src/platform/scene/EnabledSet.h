#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace gy {

// The enabled components of one kind, kept up to date by their own OnEnable / OnDisable, so that something
// walking them every frame (rendering, camera choice) never searches the scene. Oldest first.
template <typename T>
class EnabledSet : public EngineSystem {
public:
    static const std::vector<T*>& Of() { return Engine::Current().System<EnabledSet<T>>().items_; }

    static void Add(T& component) {
        auto& items = Engine::Current().System<EnabledSet<T>>().items_;
        items.insert(Place(items, component), &component);
    }
    static void Remove(T& component) {
        auto& items = Engine::Current().System<EnabledSet<T>>().items_;
        if (auto at = Place(items, component); at != items.end() && *at == &component) items.erase(at);
    }

private:
    // Instance ids count down, so a larger id is an older component: the list is sorted by falling id, and
    // a pooled object's hundred renderers coming back each find their place by halving, not by a walk.
    static typename std::vector<T*>::iterator Place(std::vector<T*>& items, const T& component) {
        return std::lower_bound(items.begin(), items.end(), component.GetInstanceID(),
                                [](const T* c, int id) { return c->GetInstanceID() > id; });
    }

    std::vector<T*> items_;
};

}  // namespace gy
