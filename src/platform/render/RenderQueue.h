#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Mat4.h"
#include "platform/core/Quat.h"

namespace gy {

class Mesh;
class MeshRenderer;
class ParticleSystem;
struct Material;

// Per-instance data as the shaders read it: the model matrix, then a colour multiplied into the material's.
struct InstanceData {
    Mat4 model;
    Color tint = Color::white();
};

// Instances that share a mesh, a submesh and a material: one instanced draw.
struct RenderBatch {
    const Mesh* mesh = nullptr;
    std::uint32_t subMesh = 0;
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

// A renderer with deformations: drawn alone with CPU-deformed vertices.
struct DeformedDraw {
    const MeshRenderer* renderer = nullptr;
    std::uint32_t instance = 0;
};

// What one frame draws, gathered from the scene and grouped without touching GL: opaque batches, deformed
// renderers, then blended batches. Its buffers keep their capacity from frame to frame.
class RenderQueue {
public:
    // Gathers every active renderer and particle system on a layer of `layerMask` (one bit a layer);
    // particles face a camera turned by `cameraRotation`.
    void Build(const Quat& cameraRotation, std::uint32_t layerMask = 0xFFFFFFFFu);

    const std::vector<InstanceData>& instances() const { return instances_; }
    const std::vector<RenderBatch>& opaque() const { return opaque_; }
    const std::vector<RenderBatch>& transparent() const { return transparent_; }
    const std::vector<DeformedDraw>& deformed() const { return deformed_; }

    // The material a renderer's submesh draws with: its own, the last one, or a plain grey default.
    static const Material& MaterialFor(const MeshRenderer& renderer, std::size_t subMesh);

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        std::uint32_t subMesh;
        std::uint32_t instance;  // into unsorted_
        bool transparent;
    };
    void AddRenderer(const MeshRenderer& renderer);
    void AddParticles(const ParticleSystem& system, const Quat& cameraRotation);
    void Group();

    std::vector<Item> items_;
    std::vector<InstanceData> unsorted_;
    std::vector<InstanceData> instances_;
    std::vector<RenderBatch> opaque_;
    std::vector<RenderBatch> transparent_;
    std::vector<DeformedDraw> deformed_;
};

}  // namespace gy
