/*
 * Awake fills in the texts and starts two endless routines, one for the caption and one that
 * tweens "_Progression" on the material. LateUpdate reads that value back and turns it into the
 * ring's fill, so the material is the link between tween and image.
 */
#include "ui/SplashLoadingScreen.h"

#include <cctype>

#include "frame/GameConfigsSO.h"
#include "platform/core/Mathf.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gy {

namespace {
constexpr float kTweenDelay = 0.5f;
int Progression() {
    static const int id = UIMaterial::PropertyToID("_Progression");
    return id;
}
}  // namespace

// 2 gives (2 − 1) × 0.5 = 0.5, and 0 also gives 0.5. The legs meet without a jump: 3 and −0.5 both
// give a full ring, 0.5 and 1 both an empty one.
float SplashLoadingScreen::RingFill(float progression) {
    // 1 … 3 draws the ring in; −0.5 … 0.5 takes it away again.
    if (progression >= 1.0f) return Mathf::Clamp01((progression - 1.0f) * 0.5f);
    return Mathf::Clamp01(0.5f - progression);
}

void SplashLoadingScreen::Awake() {
    Setup();
    if (loadingText) loadingText->text = loadingTextArray[0];
    StartCoroutine(CycleCaption());
    StartCoroutine(AnimateIcon());
}

void SplashLoadingScreen::Setup() {
    const GameConfigsSO* configs = GameConfigsSO::GetGameConfigsSO();
    if (!configs || !productNameText) return;
    std::string name = configs->productName;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    productNameText->text = name;
}

void SplashLoadingScreen::LateUpdate() {
    if (gameIconAnimation) gameIconAnimation->fillAmount = RingFill(gameIconMaterial.GetFloat(Progression()));
}

Routine SplashLoadingScreen::CycleCaption() {
    while (true) {
        co_await Wait{kCaptionStep};
        currentIndex = (currentIndex + 1) % static_cast<int>(loadingTextArray.size());
        if (loadingText) loadingText->text = loadingTextArray[static_cast<std::size_t>(currentIndex)];
    }
}

Routine SplashLoadingScreen::AnimateIcon() {
    UIMaterial* material = &gameIconMaterial;
    const std::pair<float, float> legs[] = {{1.0f, 3.0f}, {-0.5f, 0.5f}};
    for (int leg = 0;; leg = 1 - leg) {
        // Set before the delayed tween, so the ring rests empty or full for half a second before
        // each leg.
        material->SetFloat(Progression(), legs[leg].first);
        co_await TweenTo([material] { return material->GetFloat(Progression()); },
                         [material](float v) { material->SetFloat(Progression(), v); }, legs[leg].second, duration)
            .SetDelay(kTweenDelay)
            .SetEase(animationCurve)
            .SetTarget(this);
    }
}

}  // namespace gy
