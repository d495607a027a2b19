#include "carrying/WheelRotation.h"

#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace gy {

void WheelRotation::RotateWheels(const Rigidbody& body, float rotationSpeed, float turnSpeed) {
    RotateWheels(body.velocity(), rotationSpeed, turnSpeed);
}

void WheelRotation::RotateWheels(Vec3 velocity, float rotationSpeed, float turnSpeed) {
    // The wheels only show how the vehicle moves: where nothing draws the world, they rest.
    if (!Engine::Current().drawsTheWorld()) return;
    const Transform& vehicle = transform();
    const float steer = Vec3::SignedAngle(vehicle.forward(), velocity, vehicle.up());
    for (Transform* wheel : frontWheels)
        Turn(*wheel, Mathf::Clamp(steer, minYValue, maxYValue), rotationSpeed, turnSpeed);
    for (Transform* wheel : rearWheels)
        Turn(*wheel, Mathf::Clamp(-steer, minYValue, maxYValue), rotationSpeed, turnSpeed);
}

void WheelRotation::Turn(Transform& wheel, float yaw, float rotationSpeed, float turnSpeed) const {
    float pitch = wheel.localEulerAngles().x;
    if (pitch >= kPitchWrap) pitch = 0.0f;
    pitch += Mathf::Lerp(0.0f, kMaxRollPerCall, turnSpeed);
    // The factor is at least 2, so the blend lands on the target at once.
    wheel.SetLocalRotation(Quat::Lerp(wheel.localRotation(), Quat::Euler(pitch, yaw, 0.0f),
                                      Time::deltaTime() * rotationSpeed + 2.0f));
}

}  // namespace gy
