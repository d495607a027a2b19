#pragma once

#include "platform/scene/Component.h"

namespace gy::frame {

// Keeps its object (the root above it) alive across scene loads.
class DontDestroyOnLoad : public Component {
public:
    void Awake() override;
};

}  // namespace gy::frame
