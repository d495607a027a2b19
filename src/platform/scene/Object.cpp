#include "platform/scene/Object.h"

namespace gy {

namespace {
int nextInstanceId = 0;
}

// Ids count down like the engines game code was written for, so they never collide with array indices.
Object::Object() : instanceId_(--nextInstanceId), token_(std::make_shared<LifeToken>()) {}

Object::~Object() { token_->alive = false; }

void Object::Reissue() {
    instanceId_ = --nextInstanceId;
    ++token_->generation;
}

}  // namespace gy
