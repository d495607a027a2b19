/*
 * Keeps a scene's root objects as an ordered list of plain pointers, which Transform edits when a
 * parent or sibling index changes.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace gy {

void Scene::AddRoot(GameObject* go, int index) {
    // Any index out of range, including -1, appends.
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(go);
    } else {
        roots_.insert(roots_.begin() + index, go);
    }
}

void Scene::RemoveRoot(GameObject* go) { roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end()); }

int Scene::RootIndex(const GameObject* go) const {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

}  // namespace gy
