/*
 * Spins while a coroutine polls the ads manager for a video, then frees the button and switches
 * its own object off. Enabling begins the cycle and disabling stops it.
 */
#include "store/SpinnerBtn.h"

#include "platform/core/Quat.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTweens.h"
#include "services/RWManager.h"
#include "ui/BetterButton.h"

namespace gy {

void SpinnerBtn::ManualTrigger() {
    Stop();
    Begin();
}

void SpinnerBtn::Stop() {
    StopCoroutine(waiting_);
    waiting_ = {};
    spin_.Kill();
    spin_ = {};
}

void SpinnerBtn::Begin() {
    transform().SetLocalRotation(Quat::identity());
    // One full turn ends where it began, so restarting the loop shows no jump.
    spin_ = TweenLocalRotate(transform(), {0.0f, 0.0f, -360.0f}, kTurnSeconds, RotateMode::Beyond360)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Restart)
                .SetId(transform().GetInstanceID());
    SetReady(false);
    if (!RWManager::Instance()) {
        // Without an ads manager there is nobody to ask, so the button is usable at once.
        SetReady(true);
        return;
    }
    waiting_ = StartCoroutine(WaitForVideo());
}

void SpinnerBtn::SetReady(bool ready) {
    if (adsIcon) adsIcon->SetActive(ready);
    if (targetBtn) targetBtn->SetInteractable(ready);
}

Routine SpinnerBtn::WaitForVideo() {
    for (;;) {
        co_await WaitRealtime(kPollSeconds);
        const RWManager* ads = RWManager::Instance();
        if (ads && ads->IsRewardedVideoAvailable()) break;
    }
    SetReady(true);
    spin_.Kill();
    spin_ = {};
    // Comes last because deactivating runs OnDisable, whose Stop also stops this coroutine.
    gameObject().SetActive(false);
}

}  // namespace gy
