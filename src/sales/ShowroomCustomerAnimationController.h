#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "sales/ShowroomCustomerAnimationType.h"

namespace gy {

class Animator;

// Plays a customer's walk at once and its idle after a short random pause, so a waiting line does not
// sway in step.
class ShowroomCustomerAnimationController : public Component {
public:
    static constexpr float kMaxIdleDelay = 1.0f;

    void CustomerWalkAnimation();
    void CustomerIdleAnimation();

private:
    Routine IdleAfterPause();
    void Play(ShowroomCustomerAnimationType::AnimationType type);
    gy::Animator* Animator();

    gy::Animator* animator_ = nullptr;
};

}  // namespace gy
