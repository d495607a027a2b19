#pragma once

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/DrawList2D.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Singleton.h"
#include "ui/UIMaterial.h"

namespace gy {

// A full-screen colour drawn over everything while fading: out to the colour, in from it, or out, an
// action while the screen is covered, and in again (the switch into a runner level).
class OVRScreenFade : public Singleton<OVRScreenFade> {
public:
    static constexpr const char* kDefaultShader = "Transparent/Diffuse";
    // Above every canvas.
    static constexpr int kOverlayOrder = 1 << 30;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Routines: start them on this component.
    Routine FadeOut();
    Routine FadeIn();
    Routine FadeInFadeOut(std::function<void()> action);

    // The overlay's opacity now.
    float opacity() const;

    float fadeTime = 2.0f;
    Color fadeColor{0.01f, 0.01f, 0.01f, 1.0f};
    std::string fadeShader;
    UIMaterial fadeMaterial;
    bool isFading = false;

private:
    Routine Fade(float fromOpacity, float toOpacity, bool staysCovered);
    void SetOpacity(float opacity);

    DrawList2D overlay_;
};

}  // namespace gy
