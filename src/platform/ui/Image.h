#pragma once

#include "platform/ui/Graphic.h"

namespace gy {

class UiPolygon;

// A coloured shape filling its rectangle. Shapes are antialiased bitmaps from the UI atlas; rounded
// rectangles are nine-sliced so their corners keep their radius at any size. A fill method shows only a
// part of the shape: horizontal from the left, vertical from the bottom, radial from the top, clockwise
// unless told otherwise, by fillAmount 0 … 1 (radial fills measure angles across the rectangle, so 0.125
// reaches a corner whatever its aspect).
class Image : public Graphic {
public:
    enum class Shape { Rectangle, RoundedRectangle, Circle, Ring };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    Shape shape = Shape::Rectangle;
    float cornerRadius = 0.0f;   // canvas units, RoundedRectangle
    float ringThickness = 10.0f;  // canvas units, Ring
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    void Populate(UiMeshBuilder& out) override;

private:
    void AddFilled(UiMeshBuilder& out, const UiPolygon& quad, std::uint32_t texture) const;
    void AddSliced(UiMeshBuilder& out, int radiusPx) const;
};

}  // namespace gy
