/*
 * Turns an amount into a fill fraction and tweens the image towards it. SetupFillBar fixes the
 * range and maximum that later amounts are measured against. ChangeFillBar adds to the amount and
 * SetFillBar replaces it, and both end in UpdateFillBar, which starts the tween. LateUpdate tints
 * the image to match whatever fill the tween has reached.
 */
#include "ui/FillBar.h"

#include "platform/core/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Image.h"

namespace gy {

namespace {
struct CornerIds {
    int topLeft = UIMaterial::PropertyToID("_TopLeftColor");
    int topRight = UIMaterial::PropertyToID("_TopRightColor");
    int bottomLeft = UIMaterial::PropertyToID("_BottomLeftColor");
    int bottomRight = UIMaterial::PropertyToID("_BottomRightColor");
};
// The ids are looked up once, on the first call, not at program start.
const CornerIds& Corners() {
    static const CornerIds ids;
    return ids;
}
}  // namespace

void FillBar::Setup() {
    if (!fillImage) return;
    fillImage->fillAmount = startFillAmount;
    material.SetColor(Corners().topLeft, startColor);
    material.SetColor(Corners().bottomLeft, startColor);
    material.SetColor(Corners().topRight, endColor);
    material.SetColor(Corners().bottomRight, endColor);
}

void FillBar::LateUpdate() {
    if (!fillImage) return;
    const Color left = material.GetColor(Corners().bottomLeft);
    const Color right = material.GetColor(Corners().bottomRight);
    fillImage->color = Color::Lerp(left, right, fillImage->fillAmount);
}

void FillBar::SetupFillBar(float maxFill, bool isReverse) {
    startFillAmount = isReverse ? 1.0f : 0.0f;
    endFillAmount = isReverse ? 0.0f : 1.0f;
    maxValue = maxFill;
    if (fillImage) fillImage->fillAmount = startFillAmount;
    currentAmount = 0.0f;
}

void FillBar::ChangeFillBar(float value, float time) {
    currentAmount += value;
    UpdateFillBar(currentAmount, time);
}

void FillBar::SetFillBar(float value, float time) {
    currentAmount = value;
    UpdateFillBar(value, time);
}

void FillBar::Fill() {
    currentAmount = 1.0f;
    UpdateFillBar(1.0f, 1.0f);
}

void FillBar::UpdateFillBar(float value, float time) {
    // Guards the division below; the callers have stored currentAmount by now, so only the display
    // is skipped.
    if (maxValue == 0.0f || !fillImage) return;
    const float target = value / maxValue;
    Image* image = fillImage;
    CompleteTweens(image);
    // A reversed bar runs from 1 to 0: 3 of 4 gives a target of 0.75 and a fill of 0.25.
    const float fill = startFillAmount + (endFillAmount - startFillAmount) * Mathf::Clamp01(target);
    TweenTo([image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; }, fill, time)
        .SetEase(animationCurve)
        .SetTarget(image)
        .OnComplete([this, target] {
            // Tests target rather than the fill, since a full reversed bar ends at fill 0.
            if (target >= 1.0f) OnComplete.Raise();
        });
}

}  // namespace gy
