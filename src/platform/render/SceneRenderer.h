#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Mat4.h"
#include "platform/render/GlApi.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderStats.h"
#include "platform/render/StreamBuffer.h"

namespace gy {

class TextureCache;

// Light as the shaders use it: the direction the light travels, its colour × intensity, and the ambient.
struct SceneLighting {
    Vec3 direction{0.3f, -0.8f, 0.5f};
    Color color = Color::white();
    Color ambient = Color(0.45f, 0.47f, 0.52f);
};

// Draws a RenderQueue with one instanced call per batch and flat Lambert shading. Owns the GPU copies of the
// meshes it has seen (dropped once a mesh has gone undrawn for a while) and streams each frame's instances
// and deformed vertices into buffers kept from frame to frame.
class SceneRenderer {
public:
    SceneRenderer(const GlApi& gl, TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool ok() const { return program_ != 0; }
    void Draw(const RenderQueue& queue, const Mat4& viewProjection, const SceneLighting& lighting, RenderStats& stats);

private:
    struct GpuMesh {
        const Mesh* mesh = nullptr;
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        std::uint32_t version = 0;
        std::uint64_t lastDrawnFrame = 0;
    };
    GpuMesh& Upload(const Mesh& mesh, RenderStats& stats);
    void Release(GpuMesh& gpu);
    void ReleaseUndrawn();
    void BindInstances(std::uint32_t firstInstance);
    void UseMaterial(const Material& material);
    void DrawBatch(const RenderBatch& batch, RenderStats& stats);
    void DrawDeformed(const DeformedDraw& draw, RenderStats& stats);

    const GlApi& gl_;
    TextureCache& textures_;
    GLuint program_ = 0;
    struct {
        GLint viewProjection, color, patternColor, pattern, textureScale, textureOffset, texture, lightDirection,
            lightColor, ambient, unlit;
    } uniforms_{};
    std::unique_ptr<StreamBuffer> instances_;
    std::size_t instancesOffset_ = 0;  // where this frame's instances start in instances_
    std::unique_ptr<StreamBuffer> deformedVertices_;
    GLuint deformVao_ = 0;
    std::vector<MeshVertex> deformScratch_;
    std::vector<GpuMesh> meshes_;
    std::uint64_t frame_ = 0;
};

}  // namespace gy
