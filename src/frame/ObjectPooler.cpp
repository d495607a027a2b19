#include "frame/ObjectPooler.h"

#include "platform/core/Log.h"
#include "platform/scene/Templates.h"

namespace gy {

void ObjectPooler::Awake() {
    for (const Pool& pool : Pools) AddToPool(pool.Tag, pool.Template, pool.Size);
}

void ObjectPooler::AddToPool(const std::string& tag, std::string_view templateName, int count) {
    if (PoolDictionary.contains(tag)) {
        Log::Warning("{}: \"{}\" Tag has already exists! Skipped.", gameObject().name(), tag);
        return;
    }
    Queue& queue = PoolDictionary[tag];
    queue.objects.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GameObject* copy = Templates::Make(templateName, &transform());
        if (!copy) return;  // an unknown template has already said so
        copy->SetActive(false);
        queue.objects.push_back(copy);
    }
}

GameObject* ObjectPooler::Take(std::string_view tag) {
    auto it = PoolDictionary.find(tag);
    if (it == PoolDictionary.end() || it->second.objects.empty()) return nullptr;
    Queue& queue = it->second;
    GameObject* object = queue.objects[queue.next];
    queue.next = (queue.next + 1) % queue.objects.size();
    object->SetActive(true);
    return object;
}

}  // namespace gy
