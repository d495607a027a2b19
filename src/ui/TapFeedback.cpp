/*
 * The material's "_R" carries the state: Update works it out from the elapsed time through the
 * curve, and Draw turns it into scale and alpha. PlayParticle activates the object and Update
 * deactivates it when the time is up.
 */
#include "ui/TapFeedback.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gy {

namespace {
int RadiusId() {
    static const int id = UIMaterial::PropertyToID("_R");
    return id;
}
int ColorId() {
    static const int id = UIMaterial::PropertyToID("_Color");
    return id;
}
}  // namespace

void TapFeedback::Awake() {
    image_ = GetComponent<Image>();
    ResetMaterial();
}

void TapFeedback::ResetMaterial() {
    material_.SetFloat(RadiusId(), 0.0f);
    material_.SetColor(ColorId(), _color);
    Draw();
}

// The ring grows with "_R" and fades out as it reaches its full size.
void TapFeedback::Draw() {
    const float spread = material_.GetFloat(RadiusId());
    transform().SetLocalScale(Vec3::one() * spread);
    if (image_) {
        const Color color = material_.GetColor(ColorId());
        // At a spread of 0.25 an opaque colour is drawn with alpha 0.75. The material keeps its
        // full alpha, so the fade does not build up over frames.
        image_->color = color.WithAlpha(color.a * (1.0f - spread));
    }
}

void TapFeedback::InitParticle(const Color& color, const EaseCurve& timeCurve, float animationTime, float length) {
    _animationTime = animationTime;
    _length = length;
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) rect->SetSizeDelta({length, length});
    _color = color;
    _timeCurve = timeCurve;
    ResetMaterial();
}

void TapFeedback::PlayParticle(Vec3 position) {
    transform().SetPosition(position);
    // Lets a ring that is still spreading start over.
    _currentTime = 0.0f;
    gameObject().SetActive(true);
}

void TapFeedback::Update() {
    _currentTime += Time::deltaTime();
    // Tested before the division below, so an animation time of 0 ends here.
    if (_currentTime >= _animationTime) {
        _currentTime = 0.0f;
        // Left at zero size, so the next activation does not begin with the old ring.
        material_.SetFloat(RadiusId(), 0.0f);
        Draw();
        gameObject().SetActive(false);
        return;
    }
    material_.SetFloat(RadiusId(), _timeCurve.Evaluate(_currentTime / _animationTime));
    Draw();
}

}  // namespace gy
