#pragma once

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
};

}  // namespace gy
