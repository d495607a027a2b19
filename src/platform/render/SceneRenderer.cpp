/*
 * Turns a RenderQueue into instanced GL draws lit by one directional light plus ambient. Draw is
 * the entry point: it streams the whole queue's instances into one buffer, sets the uniforms
 * shared by the pass, then walks opaque batches, deformed objects and transparent batches in that
 * order. Both kinds of draw go through Upload, which keeps one GPU copy per Mesh address in
 * meshes_, then rely on UseMaterial and BindInstances to set the current program and vertex array.
 * Draw ends by dropping meshes that have gone undrawn. The GL context must be current throughout,
 * the destructor included.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureCache.h"

namespace gy {

namespace {

// Locations 3 to 6 take the columns of iModel and 7 the tint, so they must agree with
// kInstanceAttribute and BindInstances. The inverse transpose keeps normals at right angles to an
// unevenly scaled surface: under scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still
// perpendicular to the edge (1, -1, 0), which is now (2, -1, 0).
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iTint;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTint;
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
    vNormal = transpose(inverse(mat3(iModel))) * aNormal;
    vUv = aUv;
    vTint = iTint;
}
)";

// Pattern 1 marks the upper half of each unit of uv.y, giving stripes. Pattern 2 is a checkerboard
// of half-unit squares: uv (0.6, 0.2) sums to 1 + 0 and takes uPatternColor, while (0.6, 0.7) sums
// to 1 + 1 and keeps uColor. Faces turned away from the light get the ambient alone, as the dot
// product is cut off at 0.
constexpr const char* kFragmentShader = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vTint;
uniform vec4 uColor;
uniform vec4 uPatternColor;
uniform int uPattern;
uniform vec2 uTextureScale;
uniform vec2 uTextureOffset;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
out vec4 fragColor;
void main() {
    vec2 uv = vUv * uTextureScale + uTextureOffset;
    vec4 base = uColor;
    float mark = 0.0;
    if (uPattern == 1) mark = step(0.5, fract(uv.y));
    if (uPattern == 2) mark = mod(floor(uv.x * 2.0) + floor(uv.y * 2.0), 2.0);
    base = mix(base, uPatternColor, mark) * texture(uTexture, uv) * vTint;
    if (uUnlit == 0) {
        float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        base.rgb *= uAmbient + uLightColor * lambert;
    }
    fragColor = base;
}
)";

constexpr GLuint kInstanceAttribute = 3;  // four columns of the model matrix, then the tint
// A mesh kept on the GPU this many frames after its last draw, so objects that blink in and out of view or
// come back from a pool are not uploaded again.
constexpr std::uint64_t kUndrawnFramesKept = 300;

// Points the vertex attributes at MeshVertex data `offset` bytes into the bound array buffer.
void PointVertexAttributes(const GlApi& gl, std::size_t offset) {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // While an array buffer is bound, GL reads the pointer argument as a byte offset into that
    // buffer.
    auto at = [&](std::size_t member) { return reinterpret_cast<void*>(offset + member); };
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
    gl.glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
    gl.glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, uv)));
}

// Enables locations 0 to 7 on the bound vertex array. The divisor of 1 makes 3 to 7 advance once
// per instance instead of once per vertex. Both settings are stored in the vertex array, so once
// per array is enough.
void EnableAttributes(const GlApi& gl) {
    for (GLuint i = 0; i < kInstanceAttribute + 5; ++i) gl.glEnableVertexAttribArray(i);
    for (GLuint i = 0; i < 5; ++i) gl.glVertexAttribDivisor(kInstanceAttribute + i, 1);
}

}  // namespace

// When the program does not build, this returns before making any other GL object: program_ stays
// 0, ok() is false and Draw does nothing.
SceneRenderer::SceneRenderer(const GlApi& gl, TextureCache& textures) : gl_(gl), textures_(textures) {
    std::string error;
    program_ = GlProgram::Build(gl_, kVertexShader, kFragmentShader, &error);
    if (!program_) {
        Log::Error("renderer: the scene shader does not build: {}", error);
        return;
    }
    auto at = [&](const char* name) { return gl_.glGetUniformLocation(program_, name); };
    // Filled by position, so this order must match the fields of uniforms_ in the header.
    uniforms_ = {at("uViewProjection"), at("uColor"),          at("uPatternColor"),  at("uPattern"),
                 at("uTextureScale"),   at("uTextureOffset"),  at("uTexture"),       at("uLightDirection"),
                 at("uLightColor"),     at("uAmbient"),        at("uUnlit")};
    instances_ = std::make_unique<StreamBuffer>(gl_, GL_ARRAY_BUFFER);
    deformedVertices_ = std::make_unique<StreamBuffer>(gl_, GL_ARRAY_BUFFER);
    // Only the enabled attributes and divisors are fixed here; the pointers and the index buffer
    // are set in DrawDeformed, since they change with each object.
    gl_.glGenVertexArrays(1, &deformVao_);
    gl_.glBindVertexArray(deformVao_);
    EnableAttributes(gl_);
    gl_.glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    // Without a program the constructor made neither the vertex array nor any mesh copy, so there
    // is nothing to delete.
    if (!program_) return;
    for (GpuMesh& gpu : meshes_) Release(gpu);
    gl_.glDeleteVertexArrays(1, &deformVao_);
    gl_.glDeleteProgram(program_);
}

// Deletes the GL objects but leaves the entry in meshes_ with their old names; the caller has to
// drop the entry.
void SceneRenderer::Release(GpuMesh& gpu) {
    gl_.glDeleteVertexArrays(1, &gpu.vao);
    gl_.glDeleteBuffers(1, &gpu.vertexBuffer);
    gl_.glDeleteBuffers(1, &gpu.indexBuffer);
}

// Finds or makes the GPU copy of a mesh and refills its buffers if the version differs. The
// reference points into meshes_, so a later call that adds a mesh may invalidate it. Bindings are
// changed on the way, so callers bind their own vertex array afterwards.
SceneRenderer::GpuMesh& SceneRenderer::Upload(const Mesh& mesh, RenderStats& stats) {
    auto found = std::find_if(meshes_.begin(), meshes_.end(), [&](const GpuMesh& g) { return g.mesh == &mesh; });
    if (found == meshes_.end()) {
        GpuMesh gpu;
        gpu.mesh = &mesh;
        gl_.glGenVertexArrays(1, &gpu.vao);
        gl_.glGenBuffers(1, &gpu.vertexBuffer);
        gl_.glGenBuffers(1, &gpu.indexBuffer);
        gl_.glBindVertexArray(gpu.vao);
        gl_.glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        EnableAttributes(gl_);
        // The pointers remember the buffer bound now. Later refills keep the same buffer name, so
        // they need no new set-up.
        PointVertexAttributes(gl_, 0);
        gl_.glBindVertexArray(0);
        meshes_.push_back(gpu);
        found = meshes_.end() - 1;
    }
    GpuMesh& gpu = *found;
    if (gpu.version != mesh.version) {
        // The index buffer binding belongs to the vertex array, so this must be bound before the
        // index buffer is, or another array would be altered.
        gl_.glBindVertexArray(gpu.vao);
        gl_.glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                         mesh.vertices.data(), GL_STATIC_DRAW);
        gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                         mesh.indices.data(), GL_STATIC_DRAW);
        stats.bufferAllocations += 2;
        gpu.version = mesh.version;
    }
    gpu.lastDrawnFrame = frame_;
    return gpu;
}

void SceneRenderer::BindInstances(std::uint32_t firstInstance) {
    gl_.glBindBuffer(GL_ARRAY_BUFFER, instances_->id());
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    const std::size_t base = instancesOffset_ + firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        gl_.glVertexAttribPointer(kInstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    }
    gl_.glVertexAttribPointer(kInstanceAttribute + 4, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(InstanceData, tint)));
}

// Expects the scene program in use and texture unit 0 active, both set up by Draw.
void SceneRenderer::UseMaterial(const Material& m) {
    gl_.glUniform4f(uniforms_.color, m.color.r, m.color.g, m.color.b, m.color.a);
    gl_.glUniform4f(uniforms_.patternColor, m.patternColor.r, m.patternColor.g, m.patternColor.b, m.patternColor.a);
    gl_.glUniform1i(uniforms_.pattern, static_cast<GLint>(m.pattern));
    gl_.glUniform2f(uniforms_.textureScale, m.textureScale.x, m.textureScale.y);
    gl_.glUniform2f(uniforms_.textureOffset, m.textureOffset.x, m.textureOffset.y);
    gl_.glUniform1i(uniforms_.unlit, m.unlit ? 1 : 0);
    gl_.glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture));
}

void SceneRenderer::DrawBatch(const RenderBatch& batch, RenderStats& stats) {
    const SubMesh& sub = batch.mesh->subMeshes[batch.subMesh];
    // Returning before Upload means an empty submesh neither uploads its mesh nor refreshes its
    // last drawn frame.
    if (sub.indexCount == 0) return;
    GpuMesh& gpu = Upload(*batch.mesh, stats);
    UseMaterial(*batch.material);
    gl_.glBindVertexArray(gpu.vao);
    BindInstances(batch.firstInstance);
    gl_.glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(sub.firstIndex * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(batch.instanceCount));
    ++stats.sceneDrawCalls;
    stats.instances += static_cast<int>(batch.instanceCount);
    // 36 indices drawn for 10 instances count as 36 / 3 * 10 = 120 triangles.
    stats.triangles += static_cast<int>(sub.indexCount / 3 * batch.instanceCount);
}

// Draws one object whose vertices are recomputed on the CPU from its blend shape weights.
// Deforming leaves the indices alone, so they come from the shared GPU copy, while the vertices
// are streamed and then used by all submeshes.
void SceneRenderer::DrawDeformed(const DeformedDraw& draw, RenderStats& stats) {
    const MeshRenderer& renderer = *draw.renderer;
    const Mesh& mesh = *renderer.mesh;
    GpuMesh& gpu = Upload(mesh, stats);  // for its index buffer
    mesh.Deform(renderer.blendShapeWeights(), deformScratch_);
    gl_.glBindVertexArray(deformVao_);
    // Must follow the bind of deformVao_, which records the index buffer; the last object drawn
    // may have left another one there.
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    // Append leaves its buffer bound, and the pointers capture it with the returned offset.
    // BindInstances can then bind the instance buffer without disturbing them.
    PointVertexAttributes(
        gl_, deformedVertices_->Append(deformScratch_.data(), deformScratch_.size() * sizeof(MeshVertex), stats));
    BindInstances(draw.instance);
    for (std::size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        const SubMesh& sub = mesh.subMeshes[s];
        if (sub.indexCount == 0) continue;
        UseMaterial(RenderQueue::MaterialFor(renderer, s));
        gl_.glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(sub.firstIndex * sizeof(std::uint32_t)), 1);
        ++stats.sceneDrawCalls;
        ++stats.instances;
        stats.triangles += static_cast<int>(sub.indexCount / 3);
    }
}

// Renders into whatever framebuffer and viewport the caller has bound, and clears nothing itself.
void SceneRenderer::Draw(const RenderQueue& queue, const Mat4& viewProjection, const SceneLighting& lighting,
                         RenderStats& stats) {
    if (!program_) return;
    // Counts calls of Draw; mesh ages are measured in this unit.
    ++frame_;
    const std::vector<InstanceData>& instances = queue.instances();
    instances_->Rewind();
    deformedVertices_->Rewind();
    // All instances go in with a single write, so a growing buffer cannot drop earlier ones that
    // batches still need.
    instancesOffset_ = instances_->Append(instances.data(), instances.size() * sizeof(InstanceData), stats);

    gl_.glUseProgram(program_);
    gl_.glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, viewProjection.data());
    const Vec3 d = lighting.direction.normalized();
    gl_.glUniform3f(uniforms_.lightDirection, d.x, d.y, d.z);
    gl_.glUniform3f(uniforms_.lightColor, lighting.color.r, lighting.color.g, lighting.color.b);
    gl_.glUniform3f(uniforms_.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    gl_.glUniform1i(uniforms_.texture, 0);
    gl_.glActiveTexture(GL_TEXTURE0);

    gl_.glEnable(GL_DEPTH_TEST);
    gl_.glDepthMask(GL_TRUE);
    gl_.glEnable(GL_CULL_FACE);
    gl_.glCullFace(GL_BACK);
    // Mesh faces wind so that Cross(b − a, c − a) points out; seen through this projection that is clockwise.
    gl_.glFrontFace(GL_CW);
    gl_.glDisable(GL_BLEND);
    // Opaque and deformed objects go first and write depth, so the transparent batches after them
    // are hidden where something solid stands in front.
    for (const RenderBatch& batch : queue.opaque()) DrawBatch(batch, stats);
    for (const DeformedDraw& draw : queue.deformed()) DrawDeformed(draw, stats);

    gl_.glEnable(GL_BLEND);
    gl_.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against depth but do not write it, so one does not cut
    // out another drawn later behind it. Culling is off, so their back faces show too.
    gl_.glDepthMask(GL_FALSE);
    gl_.glDisable(GL_CULL_FACE);
    for (const RenderBatch& batch : queue.transparent()) DrawBatch(batch, stats);
    // Restored because a depth clear obeys this mask as well; left off, the next clear would keep
    // the old depth.
    gl_.glDepthMask(GL_TRUE);
    gl_.glBindVertexArray(0);

    ReleaseUndrawn();
}

void SceneRenderer::ReleaseUndrawn() {
    // Meshes are seen through plain pointers: one undrawn for long may be gone, its address reused by a new
    // mesh (which carries a new version, so it uploads afresh either way).
    const auto stale = [&](const GpuMesh& g) { return frame_ - g.lastDrawnFrame > kUndrawnFramesKept; };
    // A mesh last drawn at frame 10 is kept through frame 310 and released at 311. The GL objects
    // go first, since erasing the entry loses their names; both passes use the same test, so they
    // pick the same entries.
    for (GpuMesh& gpu : meshes_) {
        if (stale(gpu)) Release(gpu);
    }
    std::erase_if(meshes_, stale);
}

}  // namespace gy
