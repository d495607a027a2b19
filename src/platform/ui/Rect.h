/*
 * A plain value type for rectangles with y up, used for layout, texture coordinates and clipping.
 */
#pragma once

#include <algorithm>

#include "platform/core/Vec2.h"

namespace gy {

// An axis-aligned rectangle: its bottom-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const Rect&) const = default;

    // The corners are not reordered: hi below lo gives a negative size.
    static Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap, or an empty rectangle where there is none.
    static Rect Intersect(const Rect& a, const Rect& b) {
        Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
        Vec2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
        // Raising hi to lo keeps the size from going negative: spans 0..10 and 20..30 give x 20
        // and width 0.
        return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
};

}  // namespace gy
