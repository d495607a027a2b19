#pragma once

#include "platform/core/Color.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/tween/EaseCurve.h"
#include "ui/UIMaterial.h"

namespace gy {

class Image;

// A progress bar: currentAmount / maxValue, shown as the image's fill between startFillAmount (0 %) and
// endFillAmount (100 %). Its material runs from startColor on the left to endColor on the right; the image
// takes the colour of wherever its fill has reached.
class FillBar : public Component {
public:
    void Awake() override { Setup(); }
    void LateUpdate() override;

    void Setup();
    void SetupFillBar(float maxFill, bool isReverse);
    void ChangeFillBar(float value, float time);
    void SetFillBar(float value, float time);
    // Fills completely only while maxValue is 1.
    void Fill();
    void UpdateFillBar(float value, float time);

    Image* fillImage = nullptr;
    UIMaterial material;
    float startFillAmount = 0.0f;
    float endFillAmount = 1.0f;
    Color startColor = Color::red();
    Color endColor = Color::green();
    EaseCurve animationCurve = EaseCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    float maxValue = 1.0f;
    float currentAmount = 0.0f;
    // Raised when an animation that reaches 100 % or more ends.
    Signal<> OnComplete;
};

}  // namespace gy
