/*
 * Start gathers the squares and their places, then Animate repeats one cycle: three squares ride
 * on the corner while it shrinks and the pivot turns, then return to this object and grow at their
 * new places. positions and colorIndex carry over from cycle to cycle, so each one continues where
 * the last ended.
 */
#include "ui/LoadingSquareAnimation.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Image.h"

namespace gy {

namespace {
constexpr float kFoldedScale = 0.4f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kTurnWait = 0.6f;

// Gives null for a missing parent or child, which Start checks before anything uses the squares.
Image* ImageAt(Transform* parent, int index) {
    if (!parent || parent->childCount() <= index) return nullptr;
    return parent->GetChild(index)->gameObject().GetComponent<Image>();
}
}  // namespace

Color LoadingSquareAnimation::NextColor() {
    const Color color = colors[static_cast<std::size_t>(colorIndex)];
    // Wraps to the first colour after the last. The list must not be empty, or this divides by
    // zero; Start checks that before its first call.
    colorIndex = (colorIndex + 1) % static_cast<int>(colors.size());
    return color;
}

void LoadingSquareAnimation::Start() {
    pivot = transform().Find("Pivot");
    corner = pivot ? pivot->Find("Corner") : nullptr;
    images = {ImageAt(&transform(), 0), ImageAt(&transform(), 1), ImageAt(&transform(), 2),
              transform().childCount() > 3 ? ImageAt(transform().GetChild(3), 1) : nullptr};
    for (Image* image : images) {
        if (!image || !corner || colors.empty()) {
            Log::Debug("LoadingSquareAnimation needs Pivot/Corner, four squares and a colour");
            return;
        }
    }
    const Color first = NextColor();
    for (std::size_t i = 0; i < images.size(); ++i) {
        positions[i] = images[i]->transform().position();
        images[i]->color = first;
    }
    StartCoroutine(Animate());
}

Routine LoadingSquareAnimation::Animate() {
    while (true) {
        // The previous cycle left the corner at 0.4, so it is restored before the squares are
        // attached for the next fold.
        corner->SetLocalScale(Vec3::one());
        for (std::size_t i = 1; i < images.size(); ++i) {
            images[i]->transform().SetParent(corner, true);
            images[i]->transform().SetLocalRotation(Quat::identity());
        }
        co_await TweenScale(*corner, kFoldedScale, scaleDownDuration).SetEase(Ease::InQuad);

        // Counted from the current angle, so the turns add up instead of repeating the same one.
        const Vec3 turned = pivot->localEulerAngles() + Vec3{0.0f, 0.0f, kQuarterTurn};
        TweenLocalRotate(*pivot, turned, rotationDuration, RotateMode::Beyond360).SetEase(Ease::OutQuart);
        const Color color = NextColor();
        Image* lead = images[0];
        TweenTo([lead] { return lead->color; }, [lead](Color c) { lead->color = c; }, color, rotationDuration * 0.5f)
            .SetTarget(lead);
        for (std::size_t i = 1; i < images.size(); ++i) images[i]->color = color;
        // Unfolding starts before the turn ends: at 2 s the wait is 1.2 s, when OutQuart has
        // covered 1 − 0.4^4, about 97 %, and the lead's 1 s colour change is over.
        co_await Wait{kTurnWait * rotationDuration};

        const Vec3 firstPosition = positions[0];
        // Shifts the places by one: A B C D becomes B C D A, and four cycles restore the first
        // order.
        for (std::size_t i = 0; i + 1 < positions.size(); ++i) positions[i] = positions[i + 1];
        positions.back() = firstPosition;
        for (std::size_t i = 1; i < images.size(); ++i) {
            Transform& square = images[i]->transform();
            square.SetParent(&transform(), true);
            square.SetPosition(positions[i]);
            TweenScale(square, 1.0f, scaleUpDuration).SetEase(Ease::OutQuart);
        }
        co_await Wait{scaleUpDuration};
    }
}

}  // namespace gy
