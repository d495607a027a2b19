#include "frame/ObjectSpawner.h"

#include "platform/scene/Templates.h"

namespace gy {

void ObjectSpawner::Awake() {
    for (const Pool& pool : Pools) PoolDictionary.emplace(pool.Tag, pool.Template);
}

GameObject* ObjectSpawner::Take(std::string_view tag) {
    auto it = PoolDictionary.find(tag);
    if (it == PoolDictionary.end()) return nullptr;
    GameObject* object = Templates::Make(it->second, &transform());
    if (object) object->SetActive(true);
    return object;
}

}  // namespace gy
