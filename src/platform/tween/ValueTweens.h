#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Color.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/ValueDriver.h"

namespace gy {

// Tweens whatever `getter` returns (float, int, Vec2, Vec3, Color, Quat) to `to` through `setter`.
// Give the owner with SetTarget so the tween dies with it:
//   TweenTo([img] { return img->fillAmount; }, [img](float v) { img->fillAmount = v; }, 1.0f, 0.3f)
//       .SetTarget(img);
template <typename Getter, typename Setter, typename T = std::decay_t<std::invoke_result_t<Getter&>>>
Tween TweenTo(Getter getter, Setter setter, std::type_identity_t<T> to, float duration) {
    return TweenSystem::Get().Create(
        std::make_unique<ValueDriver<T, Getter, Setter>>(std::move(getter), std::move(setter), to), duration);
}

// Only the alpha of a colour; the other channels are read fresh at every step, so another tween may
// change them meanwhile.
template <typename Getter, typename Setter>
Tween TweenAlpha(Getter getter, Setter setter, float to, float duration) {
    return TweenTo([getter] { return getter().a; },
                   [getter, setter](float alpha) { setter(getter().WithAlpha(alpha)); }, to, duration);
}

}  // namespace gy
