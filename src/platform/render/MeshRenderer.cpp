/*
 * Keeps one object's materials and blend shape weights for drawing, and lists the renderer in a
 * shared set while it is enabled. Weights belong to the renderer, not the mesh, so renderers
 * sharing a mesh can deform differently.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/EnabledSet.h"

#include <algorithm>


namespace gy {

// The renderer walks the enabled renderers every frame; they tell it when they come and go.
void MeshRenderer::OnEnable() { EnabledSet<MeshRenderer>::Add(*this); }

void MeshRenderer::OnDisable() { EnabledSet<MeshRenderer>::Remove(*this); }

const std::shared_ptr<Material>& MeshRenderer::material() const {
    // Returning a reference needs an object that outlives the call, even with no materials.
    static const std::shared_ptr<Material> kNone;
    return materials.empty() ? kNone : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
    } else {
        // Only the first slot changes; materials of later submeshes stay.
        materials.front() = std::move(material);
    }
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh || index < 0 || index >= static_cast<int>(mesh->blendShapes.size())) return;
    // Sized on first use and grown if the mesh has gained shapes; new entries start at 0.
    if (weights_.size() < mesh->blendShapes.size()) weights_.resize(mesh->blendShapes.size(), 0.0f);
    weights_[static_cast<std::size_t>(index)] = weight;
}

void MeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    SetBlendShapeWeight(GetBlendShapeIndex(name), weight);
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    // A weight that was never set reads as 0.
    return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[static_cast<std::size_t>(index)] : 0.0f;
}

bool MeshRenderer::isDeformed() const {
    return std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0.0f; });
}

}  // namespace gy
