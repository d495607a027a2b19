/*
 * Hands enabling, disabling, kinematic switches and transform changes to the physics world, and
 * keeps velocity in the Box2D body when there is one, otherwise in the free motion.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneMapping.h"
#include "platform/scene/Engine.h"

namespace gy {

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->ApplyKinematic(*this);
}

// Uses world_ unchecked, so it must be set for as long as the transform is watched.
void Rigidbody::TransformMayHaveChanged() { world_->Changed(*this); }

Vec3 Rigidbody::velocity() const {
    return plane::FromPlane(body_ ? body_->GetLinearVelocity() : free_.velocity);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (body_) {
        body_->SetLinearVelocity(plane::ToPlane(velocity));
    } else {
        free_.SetVelocity(plane::ToPlane(velocity));
    }
}

void Rigidbody::OnEnable() { Engine::Current().System<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    // Unlike enabling, this accepts that no world is found and does nothing then.
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace gy
