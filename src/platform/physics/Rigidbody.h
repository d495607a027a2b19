#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/physics/FreeMotion.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformWatcher.h"

class b2Body;

namespace gy {

class PhysicsWorld;

// A body that moves in the ground-plane world and carries the colliders of its object and its children.
// Dynamic bodies are pushed by solid colliders (they stop at walls and slide along them); kinematic ones
// move only by their velocity or by code. The rotation is fixed: physics never turns the body, and yaw
// set on the transform is followed. After each step the body's X, Z are written to the transform, whose
// height is left as it was.
class Rigidbody : public Component, private TransformWatcher {
public:
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    // World velocity on the ground plane; its vertical part is always 0, and dropped when set.
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void TransformMayHaveChanged() override;

    // In the stepped world from the first solid collider it carries: until then nothing can push it, and
    // `free_` moves it the world's way at a fraction of the cost.
    b2Body* body_ = nullptr;
    // The body's twin in the world that never steps, standing where the body stands: it carries the body's
    // triggers, which make no contacts and so need no place in the stepped world's broad phase. While there
    // is no `body_` it is the body: its pose is the body's.
    b2Body* triggerBody_ = nullptr;
    bool kinematic_ = false;
    FreeMotion free_;  // the velocity, kept while there is no `body_`, and how such a body moves and sleeps
    // The transform's pose as the world last wrote or read it, to see when code moved the object.
    Vec3 syncedPosition_;
    Quat syncedRotation_;
    float syncedAngle_ = 0.0f;  // the plane angle worked out from syncedRotation_
    std::uint64_t syncedPoseStamp_ = 0;  // the transform's pose stamp as of that write or read
    std::size_t worldIndex_ = 0;
    PhysicsWorld* world_ = nullptr;  // the world it is in, told when its transform may have changed
    bool changeHeard_ = false;       // and listed there for the next step
};

}  // namespace gy
