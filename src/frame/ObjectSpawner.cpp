/*
 * Hands out objects by tag, preferring a used one over a fresh copy. Take asks Reuse first and
 * falls back to the template; Recycle cleans an object and puts it on the used list of its tag.
 * Both sides share the Kept record, whose snapshot and root name are filled by the first copy
 * made, so nothing can be recognised or restored before that.
 */
#include "frame/ObjectSpawner.h"

#include "frame/IRecyclable.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"

namespace gy {

namespace {
// Tweens aimed at any object or component of the tree stop, so none reaches into its next life.
void StopTweensOfTree(GameObject& object) {
    // Tweens are looked up by their target's address, so the object and each of its components
    // need a call of their own.
    KillTweens(&object);
    for (const auto& component : object.components()) KillTweens(component.get());
    for (Transform* child : object.transform().children()) StopTweensOfTree(child->gameObject());
}

void TellRecycled(GameObject& object) {
    for (const auto& component : object.components()) {
        if (auto* recyclable = dynamic_cast<IRecyclable*>(component.get())) recyclable->OnRecycled();
    }
    for (Transform* child : object.transform().children()) TellRecycled(child->gameObject());
}
}  // namespace

void ObjectSpawner::Awake() {
    for (const Pool& pool : Pools) PoolDictionary.emplace(pool.Tag, Kept{pool.Template, {}, {}, {}});
}

void ObjectSpawner::Recycle(GameObject* object) {
    if (!object) return;
    ObjectSpawner* spawner = Instance();
    // An object already marked for destruction must not be kept, or a later Take would hand out
    // something about to vanish.
    Kept* kept = spawner && !object->isDestroyPending() ? spawner->KeptFor(*object) : nullptr;
    if (!kept) {
        Destroy(object);
        return;
    }
    object->SetActive(false);
    StopTweensOfTree(*object);
    Engine::Current().Reissue(*object);
    object->transform().SetParent(&spawner->transform(), false);
    // The Ref is taken after Reissue: one made earlier would belong to the old life and read
    // empty, and Reuse would skip the object.
    kept->used.emplace_back(object);
}

ObjectSpawner::Kept* ObjectSpawner::KeptFor(const GameObject& object) {
    for (auto& [tag, kept] : PoolDictionary) {
        // Objects are matched by root name, so one renamed in play is not recognised and Recycle
        // destroys it.
        if (!kept.made.empty() && kept.rootName == object.name()) return &kept;
    }
    return nullptr;
}

GameObject* ObjectSpawner::Reuse(Kept& kept) {
    while (!kept.used.empty()) {
        GameObject* object = kept.used.back().get();
        kept.used.pop_back();
        if (!object) continue;  // destroyed by someone else meanwhile
        if (!kept.made.Restore(*object)) {
            Log::Error("ObjectSpawner: a used \"{}\" no longer has its template's shape; a new one is made",
                       object->name());
            Destroy(object);
            continue;
        }
        // Runs after Restore, so OnRecycled finds poses and flags already back in place, and
        // before Take activates the object.
        TellRecycled(*object);
        return object;
    }
    return nullptr;
}

GameObject* ObjectSpawner::Take(std::string_view tag) {
    auto it = PoolDictionary.find(tag);
    if (it == PoolDictionary.end()) return nullptr;
    Kept& kept = it->second;
    GameObject* object = Reuse(kept);
    if (!object) {
        object = Templates::Make(kept.templateName, &transform());
        // The snapshot is taken before activation and before the caller can change the copy, so it
        // holds the untouched state.
        if (object && kept.made.empty()) {
            kept.made = TemplateSnapshot::Of(*object);
            kept.rootName = object->name();
        }
    }
    if (object) object->SetActive(true);
    return object;
}

}  // namespace gy
