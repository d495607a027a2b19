/*
 * Copies 2D draw lists into streamed vertex and index buffers and draws them alpha-blended with
 * one textured shader. The constructor builds the program, the vertex array and both buffers; Draw
 * sets the shared GL state once, then appends each list's data and points the attributes at where
 * it landed before issuing its commands. If the program does not build, program_ stays 0, which
 * turns Draw and the destructor into no-ops.
 */
#include "platform/render/OverlayRenderer.h"

#include <cstddef>

#include "platform/core/Log.h"
#include "platform/render/GlProgram.h"
#include "platform/render/TextureCache.h"

namespace gy {

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

OverlayRenderer::OverlayRenderer(const GlApi& gl, TextureCache& textures) : gl_(gl), textures_(textures) {
    std::string error;
    program_ = GlProgram::Build(gl_, kVertexShader, kFragmentShader, &error);
    if (!program_) {
        Log::Error("renderer: the overlay shader does not build: {}", error);
        return;
    }
    matrixUniform_ = gl_.glGetUniformLocation(program_, "uMatrix");
    textureUniform_ = gl_.glGetUniformLocation(program_, "uTexture");
    vertices_ = std::make_unique<StreamBuffer>(gl_, GL_ARRAY_BUFFER);
    indices_ = std::make_unique<StreamBuffer>(gl_, GL_ELEMENT_ARRAY_BUFFER);
    gl_.glGenVertexArrays(1, &vao_);
    gl_.glBindVertexArray(vao_);
    // A vertex array stores its index buffer binding, so binding vao_ in Draw brings this one
    // back; the GL_ARRAY_BUFFER binding is not stored that way.
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_->id());
    for (GLuint attribute = 0; attribute < 3; ++attribute) gl_.glEnableVertexAttribArray(attribute);
    gl_.glBindVertexArray(0);
}

OverlayRenderer::~OverlayRenderer() {
    if (!program_) return;
    gl_.glDeleteVertexArrays(1, &vao_);
    gl_.glDeleteProgram(program_);
}

// Needs vao_ and the vertex stream bound, since glVertexAttribPointer records the current
// GL_ARRAY_BUFFER. Starting the attributes at the list's byte offset lets its indices count from
// its own first vertex, wherever it sits in the buffer.
void OverlayRenderer::PointAttributes(std::size_t vertexOffset) {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    auto at = [&](std::size_t member) { return reinterpret_cast<void*>(vertexOffset + member); };
    gl_.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex2D, x)));
    gl_.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex2D, u)));
    // Normalised bytes: 255 reaches the shader as 1.0.
    gl_.glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex2D, rgba)));
}

void OverlayRenderer::Draw(const std::vector<const DrawList2D*>& lists, RenderStats& stats) {
    if (!program_ || lists.empty()) return;
    gl_.glUseProgram(program_);
    gl_.glUniform1i(textureUniform_, 0);
    gl_.glActiveTexture(GL_TEXTURE0);
    gl_.glBindVertexArray(vao_);
    gl_.glDisable(GL_CULL_FACE);
    gl_.glEnable(GL_BLEND);
    gl_.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.glDepthMask(GL_FALSE);
    vertices_->Rewind();
    indices_->Rewind();
    for (const DrawList2D* list : lists) {
        if (list->commands.empty()) continue;
        (list->depthTest ? gl_.glEnable : gl_.glDisable)(GL_DEPTH_TEST);
        gl_.glUniformMatrix4fv(matrixUniform_, 1, GL_FALSE, list->matrix.data());
        PointAttributes(vertices_->Append(list->vertices.data(), list->vertices.size() * sizeof(Vertex2D), stats));
        const std::size_t indexOffset =
            indices_->Append(list->indices.data(), list->indices.size() * sizeof(std::uint32_t), stats);
        for (const DrawCommand2D& command : list->commands) {
            if (command.indexCount == 0) continue;
            gl_.glBindTexture(GL_TEXTURE_2D, textures_.Get(command.texture));
            // The last argument is a byte offset into the index buffer: a list appended at byte
            // 1200 with firstIndex 6 starts at 1200 + 6 * 4 = 1224.
            gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(indexOffset + command.firstIndex * sizeof(std::uint32_t)));
            ++stats.overlayDrawCalls;
            stats.triangles += static_cast<int>(command.indexCount / 3);
        }
    }
    // glClear obeys the depth mask too, so leaving writes off could spoil a later depth clear.
    gl_.glDepthMask(GL_TRUE);
    gl_.glBindVertexArray(0);
}

}  // namespace gy
