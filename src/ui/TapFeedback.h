#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/EaseCurve.h"
#include "ui/UIMaterial.h"

namespace gy {

class Image;

// One ring of the tap feedback: it spreads from where the screen was touched and fades as it grows. Its
// material's "_R" (0 … 1) is how far it has spread.
class TapFeedback : public Component {
public:
    static constexpr Color kDefaultColor{0.94f, 0.58f, 0.34f, 1.0f};

    void Awake() override;
    void Update() override;

    void InitParticle(const Color& color, const EaseCurve& timeCurve, float animationTime, float length);
    void PlayParticle(Vec3 position);
    // The material of this ring alone.
    const UIMaterial& material() const { return material_; }

    float _animationTime = 0.4f;
    float _length = 300.0f;
    float _currentTime = 0.0f;
    Color _color = kDefaultColor;
    EaseCurve _timeCurve = EaseCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});

private:
    void ResetMaterial();
    void Draw();

    UIMaterial material_;
    Image* image_ = nullptr;
};

}  // namespace gy
