/*
 * Gathers 2D triangles into one growing vertex and index list, cut into draw commands by texture,
 * and keeps the table of images those commands refer to. Quads are handed on as plain triangles,
 * so both kinds of input merge by the same rule. An image's id is its place in the table plus one,
 * and nothing here removes an entry, so ids stay valid.
 */
#include "platform/render/DrawList2D.h"

#include "platform/core/Mathf.h"

namespace gy {

std::uint32_t DrawList2D::Pack(const Color& c) {
    // Clamping before scaling keeps each channel within 0 … 255, so none spills into its
    // neighbour's bits; opaque red packs to 0xFF0000FF.
    auto byte = [](float v) { return static_cast<std::uint32_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8u) | (byte(c.b) << 16u) | (byte(c.a) << 24u);
}

void DrawList2D::AddQuad(const Vec2 corners[4], const Vec2 uvs[4], const Color& color, std::uint32_t texture) {
    const std::uint32_t rgba = Pack(color);
    Vertex2D verts[4];
    for (int i = 0; i < 4; ++i) verts[i] = {corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, rgba};
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(verts, 4, kQuad, 6, texture);
}

void DrawList2D::AddTriangles(const Vertex2D* verts, std::uint32_t vertexCount, const std::uint32_t* localIndices,
                              std::uint32_t indexCount, std::uint32_t texture) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts, verts + vertexCount);
    const auto first = static_cast<std::uint32_t>(indices.size());
    // Local indices move past the vertices already stored: with 4 present, a quad's 0, 1, 2, 0, 2,
    // 3 become 4, 5, 6, 4, 6, 7.
    for (std::uint32_t i = 0; i < indexCount; ++i) indices.push_back(base + localIndices[i]);
    // Only the last command may grow, and only if its range ends where this one starts, which
    // preserves the order of drawing.
    if (!commands.empty() && commands.back().texture == texture &&
        commands.back().firstIndex + commands.back().indexCount == first) {
        commands.back().indexCount += indexCount;
    } else {
        commands.push_back({texture, first, indexCount});
    }
}

ImageRegistry& ImageRegistry::Get() {
    static ImageRegistry registry;
    return registry;
}

std::uint32_t ImageRegistry::Add(int width, int height, std::vector<std::uint8_t> rgba) {
    images_.push_back({width, height, std::move(rgba), 1});
    return static_cast<std::uint32_t>(images_.size());
}

std::uint32_t ImageRegistry::AddRenderTarget(int width, int height) {
    images_.push_back({width, height, {}, 1, true});
    return static_cast<std::uint32_t>(images_.size());
}

void ImageRegistry::Update(std::uint32_t id, std::vector<std::uint8_t> rgba) {
    if (id == 0 || id > images_.size()) return;
    Image& image = images_[id - 1];
    image.rgba = std::move(rgba);
    ++image.version;
}

std::uint8_t* ImageRegistry::Edit(std::uint32_t id) {
    return id == 0 || id > images_.size() ? nullptr : images_[id - 1].rgba.data();
}

void ImageRegistry::Touch(std::uint32_t id) {
    if (id != 0 && id <= images_.size()) ++images_[id - 1].version;
}

const ImageRegistry::Image* ImageRegistry::Find(std::uint32_t id) const {
    return id == 0 || id > images_.size() ? nullptr : &images_[id - 1];
}

}  // namespace gy
