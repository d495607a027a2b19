#pragma once

#include "platform/scene/Component.h"

namespace gy {

// Bobs its object up by 0.75 and back every second, endlessly, to draw the eye to what it stands over.
class ArrowIndicator : public Component {
public:
    static constexpr float kRise = 0.75f;
    static constexpr float kDuration = 1.0f;

    void Start() override;
};

}  // namespace gy
