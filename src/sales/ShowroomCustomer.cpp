/*
 * Plays a buyer's part as a chain of tweens: GoNewLinePosition steps along the line, BuyCar walks
 * to the car while rescaling, and DriveAway hides the model and sends the car along its path. The
 * last callback recycles the car and deactivates the customer, and OnDisable then restores model
 * and scale for the next use.
 */
#include "sales/ShowroomCustomer.h"

#include <vector>

#include "frame/ObjectSpawner.h"
#include "frame/ParticlePooler.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "sales/ShowroomCustomerAnimationController.h"

namespace gy {

void ShowroomCustomer::Awake() { restScale_ = transform().localScale(); }

void ShowroomCustomer::OnEnable() {
    if (customerAnimationController) customerAnimationController->CustomerIdleAnimation();
}

void ShowroomCustomer::OnDisable() { ResetShowroomCustomer(); }

void ShowroomCustomer::ResetShowroomCustomer() {
    if (modelHolder) modelHolder->gameObject().SetActive(true);
    transform().SetLocalScale(restScale_);
}

void ShowroomCustomer::BuyCar(Transform* soldCar, const std::array<Vec3, 3>& drivePath) {
    // Copied because the path is needed after the walk ends, when the caller's array may be gone.
    drivePath_ = drivePath;
    // A step forward still under way would pull the buyer back towards the line.
    KillTweens(&transform());
    if (customerAnimationController) customerAnimationController->CustomerWalkAnimation();
    transform().LookAt(soldCar->position());
    TweenScale(transform(), kBoardScale, kBoardScaleDuration);
    // soldCar must outlive the walk and the drive, as both callbacks hold the bare pointer.
    TweenMove(transform(), soldCar->position(), kBoardDuration).OnComplete([this, soldCar] { DriveAway(soldCar); });
}

void ShowroomCustomer::DriveAway(Transform* soldCar) {
    if (customerAnimationController) customerAnimationController->CustomerIdleAnimation();
    // Hides just the model; deactivating the customer here would run OnDisable, which switches the
    // model back on.
    if (modelHolder) modelHolder->gameObject().SetActive(false);
    if (ParticlePooler* particles = ParticlePooler::Instance()) {
        particles->Spawn(kBlastTag, transform().position() + Vec3::up());
    }
    TweenPath(*soldCar, drivePath_, kDriveAwayDuration)
        .SetLookAt(kPathLookAhead)
        .OnComplete([this, soldCar] {
            ObjectSpawner::Recycle(&soldCar->gameObject());
            StopAllCoroutines();
            gameObject().SetActive(false);
        });
}

void ShowroomCustomer::GoNewLinePosition(Transform* slot) {
    if (customerAnimationController) customerAnimationController->CustomerWalkAnimation();
    transform().LookAt(slot->position());
    TweenMove(transform(), slot->position(), kStepDuration).OnComplete([this] {
        // The step may end after the animated object was hidden, and then no idle animation is
        // started.
        if (customerAnimationController && customerAnimationController->gameObject().activeInHierarchy()) {
            customerAnimationController->CustomerIdleAnimation();
        }
    });
}

}  // namespace gy
