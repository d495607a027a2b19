#pragma once

#include <memory>

#include "platform/scene/Object.h"

namespace gy {

// A weak reference to a scene object: reads as empty once the object has been destroyed or recycled.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object) { Reset(object); }  // NOLINT(google-explicit-constructor)

    void Reset(T* object = nullptr) {
        object_ = object;
        token_ = object ? static_cast<const Object*>(object)->lifeToken() : nullptr;
        generation_ = token_ ? token_->generation : 0;
    }
    Ref& operator=(T* object) {
        Reset(object);
        return *this;
    }

    T* get() const { return token_ && token_->alive && token_->generation == generation_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    std::shared_ptr<LifeToken> token_;
    std::uint32_t generation_ = 0;
};

}  // namespace gy
