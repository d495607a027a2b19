#pragma once

#include <array>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gy {

class ShowroomCustomerAnimationController;
class Transform;

// One buyer waiting in a showroom's line. The head of the line walks to the sold car, gets in, and the car
// drives off with it; the others step forward one place.
class ShowroomCustomer : public Component {
public:
    static constexpr float kBoardScale = 0.75f;
    static constexpr float kBoardScaleDuration = 0.25f;
    static constexpr float kBoardDuration = 0.15f;
    static constexpr float kDriveAwayDuration = 1.0f;
    static constexpr float kStepDuration = 0.5f;
    static constexpr float kPathLookAhead = 0.2f;
    static constexpr const char* kBlastTag = "DollarbillBlast";

    Transform* modelHolder = nullptr;  // hidden while the customer sits in the car
    ShowroomCustomerAnimationController* customerAnimationController = nullptr;

    // Boards the car, which then drives along `drivePath` and is destroyed; the customer returns to its pool.
    void BuyCar(Transform* soldCar, const std::array<Vec3, 3>& drivePath);
    void GoNewLinePosition(Transform* slot);
    // Shows the model again at its own size, ready for the next line.
    void ResetShowroomCustomer();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DriveAway(Transform* soldCar);

    Vec3 restScale_ = Vec3::one();
    std::array<Vec3, 3> drivePath_{};
};

}  // namespace gy
