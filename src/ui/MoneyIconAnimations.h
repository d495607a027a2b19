#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace gy {

class Transform;

// One slot of a money burst: enabling it flies it (and the icon riding on it) to the target; disabling it
// puts it back where it started, ready for the next burst.
class MoneyIconAnimations : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Transform* target = nullptr;
    float duration = 2.0f;
    Signal<> onComplete;
    Vec3 startPos;

private:
    Tween flight_;
};

}  // namespace gy
