#pragma once

#include <array>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/EaseCurve.h"
#include "ui/UIMaterial.h"

namespace gy {

class Image;
class Text;

// The first scene's splash: the game icon with a sweeping ring, the product name, and a "LOADING" caption
// whose dots cycle every half second.
class SplashLoadingScreen : public Component {
public:
    static constexpr float kCaptionStep = 0.5f;

    void Awake() override;
    void LateUpdate() override;
    // Shows the configured icon colour and product name (in capitals).
    void Setup();

    // The icon's animated ring; its material's "_Progression" runs 1 → 3 (the ring draws in) and
    // −0.5 → 0.5 (it draws out), in turn.
    Image* gameIconAnimation = nullptr;
    UIMaterial gameIconMaterial;
    Text* productNameText = nullptr;
    Text* loadingText = nullptr;
    std::array<std::string, 4> loadingTextArray{"LOADING.", "LOADING..", "LOADING...", "LOADING"};
    int currentIndex = 0;
    float duration = 1.0f;
    EaseCurve animationCurve = EaseCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});

    // How much of the ring a "_Progression" value shows.
    static float RingFill(float progression);

private:
    Routine CycleCaption();
    Routine AnimateIcon();
};

}  // namespace gy
