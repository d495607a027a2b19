/*
 * Shows a locked area's scenery in its restored state, or plays the change when the pad raises
 * OnUnlocked.
 */
#include "progression/areas/UnlockableObject.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace gy {

void UnlockableObject::Start() {
    unlocked_.Connect(unlockableTrigger, &UnlockableTrigger::OnUnlocked, [this] { StartCoroutine(PlayUnlock()); });
}

void UnlockableObject::SpawnUnlocked(bool active) {
    if (lockedObject) lockedObject->SetActive(!active);
    // Passing false leaves the cover as it is rather than switching it back on.
    if (active && grayScale) grayScale->SetActive(false);
}

Routine UnlockableObject::PlayUnlock() {
    if (lockedObject) {
        Transform& locked = lockedObject->transform();
        // The sink starts from the lifted height: from y = 0 it rises to 1.2, then ends at -3.8.
        // The chain takes 0.85 s and is not awaited, so it has to fit within the 1 s flatten.
        TweenMoveY(locked, locked.position().y + kLiftHeight, kLiftDuration).SetEase(Ease::OutQuad).OnComplete([&locked] {
            TweenMoveY(locked, locked.position().y - kSinkDepth, kSinkDuration).SetEase(Ease::OutQuad);
        });
    }
    if (grayScale) {
        Transform& cover = grayScale->transform();
        const Vec3 scale = cover.localScale();
        co_await TweenScale(cover, Vec3(scale.x, scale.y, 0.0f), kFlattenDuration);
    } else {
        co_await Wait{kFlattenDuration};
    }
    if (grayScale) grayScale->SetActive(false);
    if (lockedObject) lockedObject->SetActive(false);
    co_await NextFrame{};
}

}  // namespace gy
