#pragma once

#include <string_view>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"

namespace gy {

// The spawn operations shared by the pools and the spawner: they differ only in where the object comes from
// (Take), not in how it is placed. Every form gives nullptr for a tag that is not registered.
template <typename T>
class SpawnerBase : public Singleton<T> {
public:
    GameObject* Spawn(std::string_view tag, Vec3 position) {
        GameObject* object = Take(tag);
        if (object) object->transform().SetPosition(position);
        return object;
    }
    GameObject* Spawn(std::string_view tag, Vec3 position, const Quat& rotation) {
        GameObject* object = Take(tag);
        if (object) object->transform().SetPositionAndRotation(position, rotation);
        return object;
    }
    GameObject* Spawn(std::string_view tag, Transform* parent) {
        GameObject* object = Take(tag);
        if (!object) return nullptr;
        Transform& transform = object->transform();
        transform.SetParent(parent, false);
        transform.SetLocalPosition(Vec3::zero());
        transform.SetForward(parent->forward());
        return object;
    }
    GameObject* Spawn(std::string_view tag, Vec3 position, Transform* parent) {
        GameObject* object = Take(tag);
        if (!object) return nullptr;
        Transform& transform = object->transform();
        transform.SetPosition(position);
        transform.SetForward(parent->forward());
        transform.SetParent(parent, true);
        return object;
    }
    GameObject* Spawn(std::string_view tag, Vec3 position, const Quat& rotation, Transform* parent) {
        GameObject* object = Take(tag);
        if (!object) return nullptr;
        object->transform().SetPositionAndRotation(position, rotation);
        object->transform().SetParent(parent, true);
        return object;
    }

protected:
    // An active object for the tag, or nullptr when the tag is unknown.
    virtual GameObject* Take(std::string_view tag) = 0;
};

}  // namespace gy
