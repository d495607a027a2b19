/*
 * Builds a ring of inactive copies per tag and hands them out in rotation.
 */
#include "frame/TaggedPools.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace gy {

bool TaggedPools::Add(Transform& owner, const std::string& tag, std::string_view templateName, int count) {
    if (queues_.contains(tag)) {
        Log::Warning("{}: \"{}\" Tag has already exists! Skipped.", owner.gameObject().name(), tag);
        return false;
    }
    // From here the tag is registered, even if the count is not positive or the template is
    // unknown: Add still returns true and Take gives nullptr.
    Queue& queue = queues_[tag];
    queue.objects.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GameObject* copy = Templates::Make(templateName, &owner);
        if (!copy) break;  // an unknown template has already said so
        copy->SetActive(false);
        queue.objects.push_back(copy);
    }
    return true;
}

GameObject* TaggedPools::Take(std::string_view tag) {
    auto it = queues_.find(tag);
    if (it == queues_.end() || it->second.objects.empty()) return nullptr;
    Queue& queue = it->second;
    GameObject* object = queue.objects[queue.next];
    // With 3 objects next runs 0, 1, 2, 0, so an object still in use is handed out again when its
    // turn returns.
    queue.next = (queue.next + 1) % queue.objects.size();
    object->SetActive(true);
    return object;
}

}  // namespace gy
