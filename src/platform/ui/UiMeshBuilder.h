#pragma once

#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Mat4.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiPolygon.h"

namespace gy {

// Where graphics put their geometry: polygons in the graphic's local space go to the canvas's draw list,
// moved into canvas units, cut by the active mask and coloured. Consecutive polygons on one texture share a
// draw command.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(DrawList2D& list) : list_(list) {}

    // Set by the canvas walk before each graphic.
    void Begin(const Mat4& localToCanvas, const Color& color, const Rect* clip, float pixelsPerUnit);
    void AddPolygon(const UiPolygon& polygon, std::uint32_t texture);
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    DrawList2D& list_;
    Mat4 localToCanvas_;
    std::uint32_t color_ = 0;
    const Rect* clip_ = nullptr;
    float pixelsPerUnit_ = 1.0f;
};

}  // namespace gy
