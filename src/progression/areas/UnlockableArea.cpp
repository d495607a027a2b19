/*
 * Swaps a locked object for an unlocked one, at once through Spawn or animated when the trigger
 * raises OnUnlocked. Either object may be missing, and its part is then skipped.
 */
#include "progression/areas/UnlockableArea.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace gy {

void UnlockableArea::Start() {
    unlocked_.Connect(unlockableTrigger, &UnlockableTrigger::OnUnlocked, [this] { StartCoroutine(PlayUnlock()); });
}

void UnlockableArea::Spawn() {
    if (lockedObject) lockedObject->SetActive(false);
    if (unlockedObject) unlockedObject->SetActive(true);
}

Routine UnlockableArea::PlayUnlock() {
    // Not awaited, so it runs alongside the growth; at 0.3 s it is over before the 0.5 s step
    // below ends and the object is switched off.
    if (lockedObject) TweenScale(lockedObject->transform(), 0.0f, kShrinkDuration).SetEase(Ease::OutQuart);
    if (unlockedObject) {
        unlockedObject->transform().SetLocalScale(Vec3::zero());
        unlockedObject->SetActive(true);
        co_await TweenScale(unlockedObject->transform(), 1.0f, kGrowDuration).SetEase(Ease::OutQuart);
    } else {
        co_await Wait{kGrowDuration};
    }
    if (lockedObject) lockedObject->SetActive(false);
}

}  // namespace gy
