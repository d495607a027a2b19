#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "progression/ConveyorStage.h"

namespace gy {

class MeshRenderer;
struct Material;

// One belt mesh of a line: its surface (the renderer's second material) scrolls with the line's band speed
// and takes the stripe colour of the line's speed stage.
class ConveyorBelt : public Component {
public:
    static constexpr int kSurfaceSlot = 1;

    MeshRenderer* renderer = nullptr;
    std::vector<Color> rampTextures;  // stripe colour per speed stage

    // The surface material, made this belt's own on first use so each belt scrolls only by its own calls.
    Material* Mat();

    // Moves the surface by −frame time × speed along its vertical axis. The scroll only shows the band moving:
    // a run that draws nothing need not call it.
    void UpdateAnimation(float speed);
    // A stage without a ramp keeps the present colours.
    void SetState(ConveyorStage stage);

private:
    std::shared_ptr<Material> mat;
};

}  // namespace gy
