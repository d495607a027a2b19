#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Mat4.h"
#include "platform/core/Vec2.h"

namespace gy {

// Flat, textured, coloured triangles: what the UI hands to the renderer each frame. Positions are in the
// list's own space and `matrix` maps them to clip space (an orthographic pixel projection for screen-space
// canvases, view-projection × canvas transform for world-space ones). Texture 0 is plain white.
struct Vertex2D {
    float x, y;
    float u, v;
    std::uint32_t rgba;  // 0xAABBGGRR, i.e. bytes R, G, B, A in memory
};

struct DrawCommand2D {
    std::uint32_t texture = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct DrawList2D {
    Mat4 matrix;
    bool depthTest = false;  // world-space canvases hide behind the scene's geometry
    int sortingOrder = 0;    // lists draw in ascending order
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand2D> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    static std::uint32_t Pack(const Color& c);
    // Appends a quad (corners in order bottom-left, bottom-right, top-right, top-left) with its UVs.
    void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color, std::uint32_t texture = 0);
    // Appends a triangle fan or any triangles: vertices then indices relative to them.
    void AddTriangles(const Vertex2D* verts, std::uint32_t vertexCount, const std::uint32_t* localIndices,
                      std::uint32_t indexCount, std::uint32_t texture = 0);
};

// CPU-side RGBA8 images that the renderer uploads as textures (font atlases, procedural sprites), the one
// CPU copy of their pixels. Id 0 is reserved for the plain white texture. A bumped version tells the
// renderer to upload again.
class ImageRegistry {
public:
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        std::uint32_t version = 0;
        // Pixels that live on the GPU only: a render texture a camera draws into.
        bool renderTarget = false;
    };
    static ImageRegistry& Get();
    std::uint32_t Add(int width, int height, std::vector<std::uint8_t> rgba);
    // An image with no CPU pixels that cameras draw into (see RenderTexture).
    std::uint32_t AddRenderTarget(int width, int height);
    void Update(std::uint32_t id, std::vector<std::uint8_t> rgba);
    // The pixels of image `id` to change in place (nullptr for an unknown id); Touch it once done.
    std::uint8_t* Edit(std::uint32_t id);
    // Marks image `id` as changed, so the renderer uploads it again.
    void Touch(std::uint32_t id);
    const Image* Find(std::uint32_t id) const;
    std::uint32_t count() const { return static_cast<std::uint32_t>(images_.size()); }

private:
    std::vector<Image> images_;  // index = id − 1
};

}  // namespace gy
