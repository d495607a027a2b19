#pragma once

#include <memory>

namespace gy {

// Shared between an object and every Ref to it; cleared when the object's memory is released.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene (game objects and components): an instance id and a life token.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

private:
    int instanceId_;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace gy
