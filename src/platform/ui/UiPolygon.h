#pragma once

#include <array>

#include "platform/core/Vec2.h"

namespace gy {

struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

// A small convex polygon that is cut by half-planes in place; fill amounts and masks are both such cuts.
// Fixed storage keeps it off the heap: a quad cut by a handful of planes never needs more than 16 corners.
struct UiPolygon {
    static constexpr int kMaxVertices = 16;
    std::array<UiVertex, kMaxVertices> vertices{};
    int count = 0;

    static UiPolygon Quad(const UiVertex (&corners)[4]);
    // Keeps the part where a·x + b·y + c ≥ 0, interpolating UVs along cut edges.
    void Clip(float a, float b, float c);
    // Keeps the part inside an axis-aligned box.
    void ClipToBox(Vec2 min, Vec2 max);
    bool empty() const { return count < 3; }
};

}  // namespace gy
