#include "production/BeltMaterialAnimation.h"

#include "platform/render/Material.h"
#include "platform/tween/ValueTweens.h"

namespace gy {

void BeltMaterialAnimation::OnEnable() {
    if (!beltMaterial) return;
    Material* material = beltMaterial.get();
    // Incremental loops keep adding the same run, so the belt scrolls on instead of jumping back.
    scroll = TweenTo([material] { return material->mainTextureOffset(); },
                     [material](Vec2 offset) { material->SetMainTextureOffset(offset); },
                     Vec2{0.0f, kScrollPerLoop}, kLoopDuration)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Incremental)
                 .SetTarget(this)
                 .SetCosmetic();
}

void BeltMaterialAnimation::OnDisable() {
    scroll.Kill();
    if (beltMaterial) beltMaterial->SetMainTextureOffset(Vec2::zero());
}

}  // namespace gy
