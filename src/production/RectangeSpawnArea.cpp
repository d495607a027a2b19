/*
 * Takes the renderer's world box once in Awake and draws floor points from that copy.
 */
#include "production/RectangeSpawnArea.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

namespace gy {

void RectangeSpawnArea::Awake() {
    if (!spawnRenderer) {
        Log::Debug("RectangeSpawnArea spawnRenderer missing !");
        const Vec3 at = transform().position();
        // With both corners equal, the random ranges collapse to this object's own x and z.
        spawnBounds = {at, at};
        return;
    }
    spawnBounds = WorldBounds::Of(*spawnRenderer);
}

Vec3 RectangeSpawnArea::GetRandomPosXZ() const {
    return {Random::Range(spawnBounds.min.x, spawnBounds.max.x), 0.0f,
            Random::Range(spawnBounds.min.z, spawnBounds.max.z)};
}

}  // namespace gy
