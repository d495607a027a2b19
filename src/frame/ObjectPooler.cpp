/*
 * Fills the tagged pools on Awake and takes finished copies back. Return does not touch
 * PoolDictionary, so a returned copy keeps its place in the rotation.
 */
#include "frame/ObjectPooler.h"

#include "platform/scene/GameObject.h"

namespace gy {

void ObjectPooler::Awake() {
    for (const Pool& pool : Pools) AddToPool(pool.Tag, pool.Template, pool.Size);
}

void ObjectPooler::AddToPool(const std::string& tag, std::string_view templateName, int count) {
    PoolDictionary.Add(transform(), tag, templateName, count);
}

}  // namespace gy

namespace gy {

void ObjectPooler::Return(GameObject& copy) {
    copy.SetActive(false);
    copy.transform().SetParent(&transform(), true);
}

}  // namespace gy
