#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace gy {

// The object a collider's contact belongs to: its carrying body's, or its own when it is static.
inline GameObject& BodyOf(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

}  // namespace gy
