/*
 * Pools particle effects by tag and plays each one as it is taken. For tags listed in
 * autoDeactivated_, Take also starts a coroutine that polls the effect and hides its object once
 * it has stopped.
 */
#include "frame/ParticlePooler.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"

namespace gy {

void ParticlePooler::Awake() {
    for (const Pool& pool : Pools) AddToPool(pool.Tag, pool.Template, pool.Size, pool.AutoDeactivate);
}

void ParticlePooler::AddToPool(const std::string& tag, std::string_view templateName, int count, bool autoDeactivate) {
    // The tag is marked only if Add accepted it, so a refused second registration cannot change
    // the first one's behaviour.
    if (PoolDictionary.Add(transform(), tag, templateName, count) && autoDeactivate) autoDeactivated_.insert(tag);
}

GameObject* ParticlePooler::Take(std::string_view tag) {
    GameObject* object = PoolDictionary.Take(tag);
    if (!object) {
        Log::Debug("\"{}\" tag doesn't exist!", tag);
        return nullptr;
    }
    if (auto* system = object->GetComponent<ParticleSystem>()) {
        system->Play();
        // A looping effect does not stop by itself, so polling it would have no end.
        if (autoDeactivated_.contains(tag) && !system->loop) StartCoroutine(DeactivateWhenStopped(system));
    }
    return object;
}

Routine ParticlePooler::DeactivateWhenStopped(Ref<ParticleSystem> system) {
    float checkInterval = 0.5f;
    while (system && system->isPlaying()) {
        co_await WaitRealtime{checkInterval};
        // The effect may have been destroyed during the wait, so the Ref is tested again before
        // use.
        if (system && !system->isPlaying()) system->gameObject().SetActive(false);
        checkInterval = std::pow(2.0f, checkInterval);
    }
}

}  // namespace gy
