#pragma once

#include "platform/core/Vec3.h"

namespace gy {

class MeshRenderer;

// The axis-aligned box around a renderer's mesh as it stands in the world.
struct WorldBounds {
    Vec3 min;
    Vec3 max;

    // Empty (both corners at the renderer's position) when it has no mesh.
    static WorldBounds Of(const MeshRenderer& renderer);
};

}  // namespace gy
