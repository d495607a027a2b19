#include "ui/OVRScreenFade.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

namespace gy {

namespace {
int ColorId() {
    static const int id = UIMaterial::PropertyToID("_Color");
    return id;
}
}  // namespace

void OVRScreenFade::Awake() {
    if (fadeShader.empty()) fadeShader = kDefaultShader;
    fadeMaterial.SetColor(ColorId(), fadeColor);
    overlay_.sortingOrder = kOverlayOrder;
}

// Its routines end with it, and nothing would take a held overlay away again.
void OVRScreenFade::OnDisable() { isFading = false; }

float OVRScreenFade::opacity() const { return fadeMaterial.GetColor(ColorId()).a; }

void OVRScreenFade::SetOpacity(float value) { fadeMaterial.SetColor(ColorId(), fadeColor.WithAlpha(value)); }

void OVRScreenFade::LateUpdate() {
    if (!isFading) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    overlay_.Clear();
    overlay_.matrix = Mat4::Orthographic(0.0f, w, 0.0f, h, -1.0f, 1.0f);
    const Vec2 corners[4] = {{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, h}};
    const Vec2 uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    overlay_.AddQuad(corners, uvs, fadeMaterial.GetColor(ColorId()));
    Engine::Current().System<RenderSystem>().SubmitOverlay(overlay_);
}

Routine OVRScreenFade::FadeOut() { return Fade(0.0f, 1.0f, false); }
Routine OVRScreenFade::FadeIn() { return Fade(1.0f, 0.0f, false); }

// Starts from its own first opacity, so no frame shows what an earlier fade left behind.
Routine OVRScreenFade::Fade(float fromOpacity, float toOpacity, bool staysCovered) {
    isFading = true;
    SetOpacity(fromOpacity);
    float elapsed = 0.0f;
    while (true) {
        co_await NextFrame{};
        elapsed += Time::deltaTime();
        const float t = fadeTime > 0.0f ? Mathf::Clamp01(elapsed / fadeTime) : 1.0f;
        SetOpacity(Mathf::LerpUnclamped(fromOpacity, toOpacity, t));
        if (elapsed >= fadeTime) break;
    }
    isFading = staysCovered;
}

Routine OVRScreenFade::FadeInFadeOut(std::function<void()> action) {
    // The screen stays covered from the end of the fade out until the fade in begins a frame later, so
    // neither the action nor the scene before it ever shows uncovered.
    co_await Fade(0.0f, 1.0f, true);
    if (action) action();
    co_await FadeIn();
}

}  // namespace gy
