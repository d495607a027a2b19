#pragma once

#include "platform/scene/Component.h"

namespace gy {

class Rigidbody;
class WheelRotation;

// Drives the vehicle forward on its own during a run and sideways as fast as the finger drags.
// Speeds are per physics step: the body's velocity is (forward × forwardSpeed + right × drag × sideSpeed)
// × the fixed step.
class PlayerRunnerMovement : public Component {
public:
    float forwardSpeed = 500.0f;
    float sideSpeed = 60.0f;
    WheelRotation* wheelRotation = nullptr;
    bool _isMoving = true;

    Rigidbody* Rb();
    bool IsMoving() const { return _isMoving; }
    void StartRun();
    void StopRun();

    void FixedUpdate() override;

private:
    Rigidbody* _rb = nullptr;
};

}  // namespace gy
