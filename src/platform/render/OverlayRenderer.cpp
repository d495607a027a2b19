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
    gl_.glGenVertexArrays(1, &vao_);
    gl_.glGenBuffers(1, &vertexBuffer_);
    gl_.glGenBuffers(1, &indexBuffer_);
    gl_.glBindVertexArray(vao_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    gl_.glEnableVertexAttribArray(0);
    gl_.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, x)));
    gl_.glEnableVertexAttribArray(1);
    gl_.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, u)));
    gl_.glEnableVertexAttribArray(2);
    gl_.glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, rgba)));
    gl_.glBindVertexArray(0);
}

OverlayRenderer::~OverlayRenderer() {
    if (!program_) return;
    gl_.glDeleteVertexArrays(1, &vao_);
    gl_.glDeleteBuffers(1, &vertexBuffer_);
    gl_.glDeleteBuffers(1, &indexBuffer_);
    gl_.glDeleteProgram(program_);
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
    for (const DrawList2D* list : lists) {
        if (list->commands.empty()) continue;
        (list->depthTest ? gl_.glEnable : gl_.glDisable)(GL_DEPTH_TEST);
        gl_.glUniformMatrix4fv(matrixUniform_, 1, GL_FALSE, list->matrix.data());
        gl_.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->vertices.size() * sizeof(Vertex2D)),
                         list->vertices.data(), GL_STREAM_DRAW);
        gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->indices.size() * sizeof(std::uint32_t)),
                         list->indices.data(), GL_STREAM_DRAW);
        for (const DrawCommand2D& command : list->commands) {
            if (command.indexCount == 0) continue;
            gl_.glBindTexture(GL_TEXTURE_2D, textures_.Get(command.texture));
            gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(command.firstIndex * sizeof(std::uint32_t)));
            ++stats.overlayDrawCalls;
            stats.triangles += static_cast<int>(command.indexCount / 3);
        }
    }
    gl_.glDepthMask(GL_TRUE);
    gl_.glBindVertexArray(0);
}

}  // namespace gy
