#pragma once

#include <cstdint>
#include <memory>

namespace gy {

// Shared between an object and every Ref to it; cleared when the object's memory is released. A recycled
// object keeps its memory but starts a new generation, which Refs taken before do not match.
struct LifeToken {
    bool alive = true;
    std::uint32_t generation = 0;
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
    friend class Engine;
    // A new instance id and a new generation, as if this object had just been made (see Engine::Reissue).
    void Reissue();

    int instanceId_;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace gy
