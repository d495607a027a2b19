#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace gy {

// The vehicle's feedback after an upgrade: pumping wheels and a trail for speed, a bouncing base and a
// ring of sparks for capacity.
class PlayerAnimation : public Component {
public:
    std::vector<Transform*> wheels;
    Transform* carBase = nullptr;

    void StartWheelAnimation();
    void StartCarBaseAnimation();
};

}  // namespace gy
