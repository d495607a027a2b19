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

Vec3 Rigidbody::velocity() const { return body_ ? plane::FromPlane(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vec3 velocity) {
    velocity_ = {velocity.x, 0.0f, velocity.z};
    if (body_) body_->SetLinearVelocity(plane::ToPlane(velocity_));
}

void Rigidbody::OnEnable() { Engine::Current().System<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace gy
