#pragma once

#include <mutex>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"

namespace gy {

// A scene-wide manager found on first use. The lookup is cached, asked again once the cached object is
// destroyed (so a manager of an unloaded scene is found afresh), never creates one and never removes
// duplicates: with two, the first the engine finds wins and the other lives on.
template <typename T>
class Singleton : public Component {
public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(_lock);
        if (!_instance) _instance = Engine::Current().FindFirstObjectOfType<T>();
        return _instance.get();
    }

private:
    static inline std::mutex _lock;
    static inline Ref<T> _instance;
};

}  // namespace gy
