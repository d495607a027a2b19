#pragma once

#include <memory>
#include <vector>

#include "platform/render/DrawList2D.h"
#include "platform/render/GlApi.h"
#include "platform/render/RenderStats.h"
#include "platform/render/StreamBuffer.h"

namespace gy {

class TextureCache;

// Draws DrawList2Ds over the scene: alpha-blended, one call per command, depth-tested only when a list asks.
class OverlayRenderer {
public:
    OverlayRenderer(const GlApi& gl, TextureCache& textures);
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    bool ok() const { return program_ != 0; }
    // The lists in the order given, each streamed into buffers kept from frame to frame.
    void Draw(const std::vector<const DrawList2D*>& lists, RenderStats& stats);

private:
    void PointAttributes(std::size_t vertexOffset);

    const GlApi& gl_;
    TextureCache& textures_;
    GLuint program_ = 0;
    GLint matrixUniform_ = -1;
    GLint textureUniform_ = -1;
    GLuint vao_ = 0;
    std::unique_ptr<StreamBuffer> vertices_;
    std::unique_ptr<StreamBuffer> indices_;
};

}  // namespace gy
