#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "production/WorldBounds.h"

namespace gy {

class MeshRenderer;

// A rectangle on the floor, marked out by a renderer, that hands out random points inside it.
class RectangeSpawnArea : public Component {
public:
    MeshRenderer* spawnRenderer = nullptr;
    WorldBounds spawnBounds;  // the renderer's world bounds, taken when the area is created

    void Awake() override;
    // Uniform in x and z within the bounds, on the ground (y = 0).
    Vec3 GetRandomPosXZ() const;
};

}  // namespace gy
