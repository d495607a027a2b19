#pragma once

#include "platform/scene/Component.h"

namespace gy {

// Turns a preview model about its up axis while it is shown.
class ContentAnimation : public Component {
public:
    float rotateSpeed = 10.0f;  // degrees per second

    void Update() override;
};

}  // namespace gy
