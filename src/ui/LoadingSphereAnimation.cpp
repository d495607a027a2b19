/*
 * Awake records the child dots and their resting places, then starts an endless routine that moves
 * them, while Update recolours each dot from wherever the tweens have put it. The three vectors
 * run in parallel: one index means the same dot in each.
 */
#include "ui/LoadingSphereAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gy {

void LoadingSphereAnimation::Awake() {
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect) continue;
        rectTransforms.push_back(rect);
        rectTransformImages.push_back(child->gameObject().GetComponent<Image>());
        rectTransformStartPos.push_back(rect->localPosition());
    }
    if (rectTransforms.size() < 2) return;
    maxDistance = rectTransformStartPos.back().x - rectTransformStartPos.front().x;
    StartCoroutine(Animate());
}

void LoadingSphereAnimation::Update() {
    // Still 0 when Awake found fewer than two dots; going on would read an empty vector or divide
    // by zero.
    if (maxDistance == 0.0f) return;
    const float lastX = rectTransformStartPos.back().x;
    for (std::size_t i = 0; i < rectTransforms.size(); ++i) {
        // t is 1 at the first place and 0 at the last: with places from 0 to 100, a dot at 25 gets
        // 0.75, nearer startColor.
        const float t = (lastX - rectTransforms[i]->localPosition().x) / maxDistance;
        if (rectTransformImages[i]) rectTransformImages[i]->color = Color::Lerp(endColor, startColor, t);
    }
}

Routine LoadingSphereAnimation::Animate() {
    const float step = 1.0f / speed;
    const std::size_t last = rectTransforms.size() - 1;
    // With speed 5 and four dots, a hop takes 0.2 s and the slide 0.8 s, longer than the three
    // hops together.
    const float slide = step * static_cast<float>(rectTransforms.size());
    Transform& first = *rectTransforms[0];
    co_await NextFrame{};
    while (true) {
        Tween slideOut = TweenLocalMove(first, rectTransformStartPos[last], slide);
        for (std::size_t i = 1; i <= last; ++i) {
            co_await TweenLocalJump(*rectTransforms[i], rectTransformStartPos[i - 1], kHopHeight, 1, step);
        }
        // The slide out may still be running: one tween at a time drives a dot.
        slideOut.Kill();
        TweenLocalMove(first, rectTransformStartPos[0], slide);
        // Backwards, so each dot returns to a place the dot after it has just left.
        for (std::size_t i = last; i >= 1; --i) {
            co_await TweenLocalJump(*rectTransforms[i], rectTransformStartPos[i], -kHopHeight, 1, step);
        }
        co_await NextFrame{};
    }
}

}  // namespace gy
