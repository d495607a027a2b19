#pragma once

#include "platform/scene/Component.h"

namespace gy {

// Reloads the current level's scene when the button on its object is tapped. Unlike the HUD's continue and
// retry it has no guard: every tap asks again.
class RestartScene : public Component {
public:
    void Awake() override;
};

}  // namespace gy
