/*
 * Throws the children of one object outward from a shared point while they spin and fade, then
 * destroys the object. A single call does it all: it places the burst, starts the tweens star by
 * star so that they run side by side, and schedules the removal.
 */
#include "leaderboard/SpawnStar.h"

#include <vector>

#include "frame/RandomExtensions.h"
#include "leaderboard/LeaderboardUI.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gy {

namespace {
constexpr float kSpinSeconds = 0.6f;
constexpr int kSpinTurns = 3;
constexpr float kFlightSeconds = 1.2f;
constexpr float kFlightDistance = 500.0f;
// Also the delay before the burst is destroyed, so it has to stay at or above kFlightSeconds or
// the flight is cut short.
constexpr float kFadeSeconds = 1.3f;
}  // namespace

void SpawnStar::SpawnStars(RectTransform* targetTR) {
    // Over the whole prompt, so the stars are not clipped by the row or the list.
    if (LeaderboardUI* prompt = GetComponentInParent<LeaderboardUI>()) transform().SetParent(&prompt->transform());
    // Set after the reparenting, so the place holds whatever the new parent does to the transform.
    if (targetTR) transform().SetPosition(targetTR->position());
    std::vector<Transform*> stars(transform().children().begin(), transform().children().end());
    for (Transform* star : stars) {
        RectTransform* rect = RectTransform::Of(star);
        if (!rect) continue;
        rect->SetAnchoredPosition({0.0f, 0.0f});
        TweenLocalRotate(*rect, {0.0f, 0.0f, 360.0f}, kSpinSeconds, RotateMode::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(kSpinTurns, LoopType::Incremental);
        // The stars start at (0, 0), so this offset is also the end position of the flight.
        const Vec3 dir = RandomExtensions::GetRandomDir() * kFlightDistance;
        TweenTo([rect] { return rect->anchoredPosition(); }, [rect](Vec2 p) { rect->SetAnchoredPosition(p); },
                Vec2{dir.x, dir.y}, kFlightSeconds)
            .SetTarget(rect);
        if (Graphic* picture = rect->gameObject().GetComponent<Graphic>()) {
            TweenAlpha([picture] { return picture->color; }, [picture](Color c) { picture->color = c; }, 0.0f,
                       kFadeSeconds)
                .SetTarget(picture);
        }
    }
    Destroy(&gameObject(), kFadeSeconds);
}

}  // namespace gy
