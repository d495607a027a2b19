#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace gy {

struct Material;

// A decorative belt that keeps its surface scrolling, two texture lengths a second, while it is enabled.
class BeltMaterialAnimation : public Component {
public:
    static constexpr float kScrollPerLoop = -2.0f;
    static constexpr float kLoopDuration = 1.0f;

    std::shared_ptr<Material> beltMaterial;

    void OnEnable() override;
    // Stops the scroll and puts the surface back where it started.
    void OnDisable() override;

private:
    Tween scroll;
};

}  // namespace gy
