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
        // Instance ids count down, so a larger id is an older component.
        auto at = std::find_if(items.begin(), items.end(),
                               [&](const T* c) { return c->GetInstanceID() < component.GetInstanceID(); });
        items.insert(at, &component);
    }
    static void Remove(T& component) { std::erase(Engine::Current().System<EnabledSet<T>>().items_, &component); }

private:
    std::vector<T*> items_;
};

}  // namespace gy
