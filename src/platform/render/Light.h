#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gy {

// A directional light shining along its transform's forward. The renderer uses the first enabled one; with
// none, a soft white light falls from above and in front of the scene.
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    // Added to every lit surface so the side away from the light is never black.
    Color ambient = Color(0.45f, 0.47f, 0.52f);
};

}  // namespace gy
