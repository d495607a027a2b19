/*
 * Resolves an animation kind to a state hash through the ShowroomCustomerAnimationType singleton
 * and plays it on an Animator that is looked up on first use. Walk goes straight to Play, while
 * idle reaches it through a coroutine. Without the singleton, Play logs and leaves the animation
 * as it was.
 */
#include "sales/ShowroomCustomerAnimationController.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace gy {

gy::Animator* ShowroomCustomerAnimationController::Animator() {
    if (!animator_) animator_ = GetComponent<gy::Animator>();
    return animator_;
}

void ShowroomCustomerAnimationController::Play(ShowroomCustomerAnimationType::AnimationType type) {
    ShowroomCustomerAnimationType* types = ShowroomCustomerAnimationType::Instance();
    if (!types) {
        Log::Debug("ShowroomCustomerAnimationType missing !");
        return;
    }
    if (gy::Animator* animator = Animator()) animator->Play(types->GetHash(type));
}

void ShowroomCustomerAnimationController::CustomerWalkAnimation() {
    Play(ShowroomCustomerAnimationType::AnimationType::Walk);
}

void ShowroomCustomerAnimationController::CustomerIdleAnimation() {
    if (gameObject().activeInHierarchy()) StartCoroutine(IdleAfterPause());
}

Routine ShowroomCustomerAnimationController::IdleAfterPause() {
    co_await Wait{Random::Range(0.0f, kMaxIdleDelay)};
    // Checked again because the customer may have been deactivated during the pause of up to 1 s.
    if (gameObject().activeInHierarchy()) Play(ShowroomCustomerAnimationType::AnimationType::Idle);
}

}  // namespace gy
