#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gy {

class Camera;
class Joystick;
class Rigidbody;
class WheelRotation;

// Drives the vehicle in idle mode: the joystick, read against the camera's axes, gives a direction each frame
// (bent along any wall just ahead, so the vehicle slides instead of pushing into it), and each physics step
// blends the body's velocity toward it, braking ten times faster than it accelerates.
class PlayerJoystickMovement : public Component {
public:
    static constexpr float kMovingSpeed = 1.0f;  // above this the player counts as moving
    static constexpr float kReleasedInput = 0.05f;
    static constexpr float kBrakeFactor = 10.0f;
    // The wall test: rays from this far above the vehicle, one down the middle and two each side.
    static constexpr float kRayHeight = 0.2f;
    static constexpr float kCentreRayLength = 1.0f;
    static constexpr float kSideRayLength = 0.85f;

    float maxSpeed = 10.0f;
    Joystick* variableJoystick = nullptr;
    WheelRotation* wheelRotation = nullptr;
    float acceleration = 10.0f;
    float rotateSmooth = 10.0f;
    bool isActive = true;
    Camera* cam = nullptr;  // whose axes the joystick follows; the main camera at creation
    Rigidbody* rb = nullptr;
    Vec3 movementDir;
    Vec3 targetVelocity;

    Joystick* IdleVariableJoystick() const { return variableJoystick; }
    Rigidbody* Rb();
    void SetMaxSpeed(float value) { maxSpeed = value; }
    bool IsPlayerMove();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    Vec3 JoystickDirection() const;
    // movementDir bent along the first solid thing the five rays meet.
    Vec3 SlideAlongWalls(Vec3 direction) const;
};

}  // namespace gy
