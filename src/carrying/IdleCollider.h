#pragma once

#include "platform/scene/Component.h"

namespace gy {

class Collider;

// The fence of the idle area: a collider and a row of cones that rise with it and drop away when a run
// opens the area.
class IdleCollider : public Component {
public:
    static constexpr float kConesRaiseDuration = 0.5f;
    static constexpr float kConesLoweredHeight = -0.7f;

    Transform* cones = nullptr;
    Collider* col = nullptr;

    void SetActive(bool active);
};

}  // namespace gy
