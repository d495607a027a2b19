/*
 * Turns each polygon a graphic emits into vertices and indices on the canvas's draw list. Begin
 * sets the transform, colour and clip that the following AddPolygon calls use, until the next
 * Begin.
 */
#include "platform/ui/UiMeshBuilder.h"

namespace gy {

namespace {
// Indices of a triangle fan over the largest polygon a builder takes.
struct FanIndices {
    std::uint32_t values[(UiPolygon::kMaxVertices - 2) * 3];
    constexpr FanIndices() : values{} {
        // Each triangle shares corner 0: a quad uses 0,1,2 and 0,2,3, so any smaller polygon is a
        // prefix of this table.
        for (std::uint32_t i = 0; i < UiPolygon::kMaxVertices - 2; ++i) {
            values[i * 3] = 0;
            values[i * 3 + 1] = i + 1;
            values[i * 3 + 2] = i + 2;
        }
    }
};
constexpr FanIndices kFan;
}  // namespace

void UiMeshBuilder::Begin(const Mat4& localToCanvas, const Color& color, const Rect* clip, float pixelsPerUnit) {
    localToCanvas_ = localToCanvas;
    color_ = DrawList2D::Pack(color);
    // Only the pointer is kept, so the rectangle must outlive the AddPolygon calls that follow.
    clip_ = clip;
    pixelsPerUnit_ = pixelsPerUnit;
}

void UiMeshBuilder::AddPolygon(const UiPolygon& polygon, std::uint32_t texture) {
    UiPolygon moved = polygon;
    for (int i = 0; i < moved.count; ++i) {
        Vec2& p = moved.vertices[static_cast<std::size_t>(i)].position;
        const Vec3 q = localToCanvas_.MultiplyPoint3x4({p.x, p.y, 0.0f});
        p = {q.x, q.y};
    }
    // Cut after the move, because the clip box is in canvas units rather than the graphic's own.
    if (clip_) moved.ClipToBox(clip_->min(), clip_->max());
    if (moved.empty()) return;

    Vertex2D verts[UiPolygon::kMaxVertices];
    for (int i = 0; i < moved.count; ++i) {
        const UiVertex& v = moved.vertices[static_cast<std::size_t>(i)];
        verts[i] = {v.position.x, v.position.y, v.uv.x, v.uv.y, color_};
    }
    const auto count = static_cast<std::uint32_t>(moved.count);
    // The empty check leaves at least 3 corners, so the unsigned count - 2 cannot wrap.
    list_.AddTriangles(verts, count, kFan.values, (count - 2) * 3, texture);
}

}  // namespace gy
