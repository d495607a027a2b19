#pragma once

#include <cstdint>

#include "platform/core/Quat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class Transform;

// A world-space label kept parallel to the screen, facing the way the main camera looks.
class BillboardUI : public Component {
public:
    void Awake() override;
    void Update() override;

    Ref<Transform> camTransform;

private:
    // What the last turn was worked out from: the camera's rotation and this label's pose stamp just after.
    // With both the same, turning again would give the very same rotation.
    bool turned_ = false;
    Quat turnedTo_;
    std::uint64_t turnedAt_ = 0;
};

}  // namespace gy
