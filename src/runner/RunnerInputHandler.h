#pragma once

#include "platform/scene/Component.h"

namespace gy {

// Feeds RunnerInputValue each frame from the primary pointer: its drag, in reference-screen units so the
// steering feels the same on every screen size, or nothing while no pointer is held.
class RunnerInputHandler : public Component {
public:
    // The width a drag is measured against (the UI's reference width).
    static constexpr float kReferenceWidth = 1125.0f;

    void Update() override;
};

}  // namespace gy
