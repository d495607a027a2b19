/*
 * Cuts convex polygons by half-planes, walking the edges in order and rebuilding the corner list.
 * ClipToBox is four such cuts, each working on what the last one left.
 */
#include "platform/ui/UiPolygon.h"

namespace gy {

UiPolygon UiPolygon::Quad(const UiVertex (&corners)[4]) {
    UiPolygon p;
    for (int i = 0; i < 4; ++i) p.vertices[static_cast<std::size_t>(i)] = corners[i];
    p.count = 4;
    return p;
}

void UiPolygon::Clip(float a, float b, float c) {
    std::array<UiVertex, kMaxVertices> kept{};
    int keptCount = 0;
    auto side = [&](const UiVertex& v) { return a * v.position.x + b * v.position.y + c; };
    for (int i = 0; i < count; ++i) {
        const UiVertex& from = vertices[static_cast<std::size_t>(i)];
        const UiVertex& to = vertices[static_cast<std::size_t>((i + 1) % count)];
        const float sFrom = side(from);
        const float sTo = side(to);
        if (sFrom >= 0.0f && keptCount < kMaxVertices) kept[static_cast<std::size_t>(keptCount++)] = from;
        // An edge whose ends lie on different sides adds its crossing point. Distances of 3 and -1
        // give t = 3 / 4; the sides differ, so the divisor is never zero.
        if ((sFrom >= 0.0f) != (sTo >= 0.0f) && keptCount < kMaxVertices) {
            const float t = sFrom / (sFrom - sTo);
            kept[static_cast<std::size_t>(keptCount++)] = {Vec2::LerpUnclamped(from.position, to.position, t),
                                                           Vec2::LerpUnclamped(from.uv, to.uv, t)};
        }
    }
    vertices = kept;
    count = keptCount;
}

void UiPolygon::ClipToBox(Vec2 min, Vec2 max) {
    // Each side is written as a distance that is positive inside: here x - min.x, next max.x - x.
    Clip(1.0f, 0.0f, -min.x);
    Clip(-1.0f, 0.0f, max.x);
    Clip(0.0f, 1.0f, -min.y);
    Clip(0.0f, -1.0f, max.y);
}

}  // namespace gy
