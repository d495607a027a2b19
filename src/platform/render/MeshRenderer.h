#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace gy {

// Draws a mesh at its object's transform. Submesh i uses materials[i] (the last material when there are fewer;
// a plain grey one when there are none). While any deformation weight is non-zero the renderer is drawn on
// its own with the deformed vertices; otherwise it batches with every renderer of the same mesh and material.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material)
        : mesh(std::move(m)), materials{std::move(material)} {}

    // The first material (nullptr when none), for single-material renderers.
    const std::shared_ptr<Material>& material() const;
    void SetMaterial(std::shared_ptr<Material> material);

    // Deformation weights (100 = the full offset; beyond it extrapolates), by index into mesh->blendShapes or by name; unknown ones are ignored.
    void SetBlendShapeWeight(int index, float weight);
    void SetBlendShapeWeight(std::string_view name, float weight);
    float GetBlendShapeWeight(int index) const;
    int GetBlendShapeIndex(std::string_view name) const { return mesh ? mesh->BlendShapeIndex(name) : -1; }
    bool isDeformed() const;
    const std::vector<float>& blendShapeWeights() const { return weights_; }

private:
    std::vector<float> weights_;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gy
