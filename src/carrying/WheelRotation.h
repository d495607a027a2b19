#pragma once

#include <vector>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gy {

class Rigidbody;

// Rolls the vehicle's wheels and steers them toward the direction of travel; rear wheels steer opposite.
class WheelRotation : public Component {
public:
    // The roll restarts from 0 once it passes this, so the angle never grows without bound.
    static constexpr float kPitchWrap = 60.0f;
    static constexpr float kMaxRollPerCall = 15.0f;

    std::vector<Transform*> frontWheels;
    std::vector<Transform*> rearWheels;
    float minYValue = -30.0f;  // steering limits, degrees
    float maxYValue = 30.0f;

    void RotateWheels(const Rigidbody& body, float rotationSpeed, float turnSpeed);
    void RotateWheels(Vec3 velocity, float rotationSpeed, float turnSpeed);

private:
    void Turn(Transform& wheel, float yaw, float rotationSpeed, float turnSpeed) const;
};

}  // namespace gy
