/*
 * Scrolls and colours a belt's surface through a private copy of its material, which Mat makes on
 * first use and both other methods go through.
 */
#include "production/ConveyorBelt.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace gy {

Material* ConveyorBelt::Mat() {
    if (mat) return mat.get();
    // Nothing is cached on this path, so a later call tries again once the renderer has its
    // material.
    if (!renderer || renderer->materials.size() <= kSurfaceSlot || !renderer->materials[kSurfaceSlot])
        return nullptr;
    // Belts share their authored material; a shared one would scroll once per belt each frame.
    mat = std::make_shared<Material>(*renderer->materials[kSurfaceSlot]);
    // The renderer must hold the copy too, or changes to it would not show on this belt.
    renderer->materials[kSurfaceSlot] = mat;
    return mat.get();
}

void ConveyorBelt::UpdateAnimation(float speed) {
    Material* surface = Mat();
    if (!surface) return;
    Vec2 offset = surface->mainTextureOffset();
    offset.y -= Time::deltaTime() * speed;
    surface->SetMainTextureOffset(offset);
}

void ConveyorBelt::SetState(ConveyorStage stage) {
    const auto index = static_cast<std::size_t>(stage);
    Material* surface = Mat();
    if (!surface || index >= rampTextures.size()) return;
    surface->patternColor = rampTextures[index];
}

}  // namespace gy
