/*
 * Sets the body's velocity afresh each physics step from a constant forward speed and the current
 * sideways drag, for as long as the moving flag is set.
 */
#include "runner/PlayerRunnerMovement.h"

#include "carrying/WheelRotation.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "runner/RunnerInputValue.h"

namespace gy {

Rigidbody* PlayerRunnerMovement::Rb() {
    if (!_rb) _rb = GetComponent<Rigidbody>();
    return _rb;
}

void PlayerRunnerMovement::StartRun() { _isMoving = true; }

void PlayerRunnerMovement::StopRun() {
    _isMoving = false;
    // Without this the body would coast on at the last velocity set.
    if (Rigidbody* body = Rb()) body->SetVelocity(Vec3::zero());
}

void PlayerRunnerMovement::FixedUpdate() {
    if (!_isMoving) return;
    const Vec3 forward = transform().forward().normalized();
    const Vec3 right = transform().right().normalized();
    const float side = RunnerInputValue::DragDelta.x;
    if (wheelRotation) wheelRotation->RotateWheels(Vec3::forward(), forwardSpeed * 0.5f, forwardSpeed * 0.25f);
    // At forward speed 500 and a 0.02 s step this gives 500 * 0.02 = 10 units a second.
    Vec3 velocity = (forward * forwardSpeed + right * (side * sideSpeed)) * Time::fixedDeltaTime();
    // Height is left out, so slopes in the facing direction add no climb.
    velocity.y = 0.0f;
    if (Rigidbody* body = Rb()) body->SetVelocity(velocity);
}

}  // namespace gy
