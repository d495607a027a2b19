/*
 * Turns an image's shape and fill settings into textured polygons for the mesh builder. Populate
 * picks an atlas region for the shape and makes one quad of it, or hands rounded rectangles to
 * AddSliced, which makes up to nine. Every quad then passes through AddFilled, which cuts it to
 * the filled part of the whole rectangle.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMeshBuilder.h"

namespace gy {

namespace {
// The quad of a rectangle mapped onto a region's UVs; image rows run downwards, so the bottom takes uvMax.y.
UiPolygon QuadOf(const Rect& r, Vec2 uvMin, Vec2 uvMax) {
    const UiVertex corners[4] = {{{r.xMin(), r.yMin()}, {uvMin.x, uvMax.y}},
                                 {{r.xMax(), r.yMin()}, {uvMax.x, uvMax.y}},
                                 {{r.xMax(), r.yMax()}, {uvMax.x, uvMin.y}},
                                 {{r.xMin(), r.yMax()}, {uvMin.x, uvMin.y}}};
    return UiPolygon::Quad(corners);
}
}  // namespace

void Image::Populate(UiMeshBuilder& out) {
    if (fillMethod != FillMethod::None && fillAmount <= 0.0f) return;
    const Rect r = rectTransform().rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const float ppu = out.pixelsPerUnit();
    const AtlasRegion* region = nullptr;
    switch (shape) {
        case Shape::Rectangle:
            region = &UiAtlas::Get().white();
            break;
        case Shape::RoundedRectangle: {
            // The radius is capped at half the shorter side, then turned into pixels: 30 on a 100
            // × 40 rectangle becomes 20, or 40 pixels at 2 pixels per unit.
            const int radiusPx = Mathf::RoundToInt(std::min(cornerRadius, std::min(r.width, r.height) * 0.5f) * ppu);
            if (radiusPx > 0) return AddSliced(out, radiusPx);
            region = &UiAtlas::Get().white();
            break;
        }
        case Shape::Circle:
            // Sized for the longer side; the quad still spans the whole rectangle, so unequal
            // sides stretch the circle into an ellipse.
            region = ProceduralSprites::Get().Circle(Mathf::CeilToInt(std::max(r.width, r.height) * ppu));
            break;
        case Shape::Ring: {
            const float diameter = std::min(r.width, r.height);
            // Thickness goes in as a fraction of the shorter side: 10 on 100 gives 0.1. The early
            // return on empty rectangles keeps the divisor above zero.
            region = ProceduralSprites::Get().Ring(Mathf::CeilToInt(std::max(r.width, r.height) * ppu),
                                                    ringThickness / diameter);
            break;
        }
    }
    if (region) AddFilled(out, QuadOf(r, region->uvMin, region->uvMax), region->texture);
}

void Image::AddSliced(UiMeshBuilder& out, int radiusPx) const {
    const AtlasRegion* region = ProceduralSprites::Get().RoundedSquare(radiusPx);
    if (!region) return;
    const Rect r = rectTransform().rect();
    const float borderPx = static_cast<float>(ProceduralSprites::RoundedSquareBorder(radiusPx));
    // Capped so that opposite borders meet at most in the middle and never cross.
    const float border = std::min(borderPx / out.pixelsPerUnit(), std::min(r.width, r.height) * 0.5f);
    const Vec2 uvBorder = Vec2{borderPx, borderPx} * (1.0f / static_cast<float>(UiAtlas::kPageSize));
    const float xs[4] = {r.xMin(), r.xMin() + border, r.xMax() - border, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border, r.yMax() - border, r.yMax()};
    const float us[4] = {region->uvMin.x, region->uvMin.x + uvBorder.x, region->uvMax.x - uvBorder.x, region->uvMax.x};
    // Runs from the bottom edge up like ys, so v falls as the row rises.
    const float vs[4] = {region->uvMax.y, region->uvMax.y - uvBorder.y, region->uvMin.y + uvBorder.y, region->uvMin.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Borders that meet leave a middle row or column without size, which is skipped.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            const Rect cell = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            AddFilled(out, QuadOf(cell, {us[col], vs[row + 1]}, {us[col + 1], vs[row]}), region->texture);
        }
    }
}

void Image::AddFilled(UiMeshBuilder& out, const UiPolygon& quad, std::uint32_t texture) const {
    const float amount = Mathf::Clamp01(fillAmount);
    if (fillMethod == FillMethod::None || amount >= 1.0f) return out.AddPolygon(quad, texture);
    // The whole rectangle, not the quad's own bounds, so that the nine slices fill together as one
    // shape.
    const Rect r = rectTransform().rect();
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        UiPolygon part = quad;
        if (fillMethod == FillMethod::Horizontal) {
            // Keeps x up to the fill edge: with xMin −100, width 200 and amount 0.25, everything
            // left of −50.
            part.Clip(-1.0f, 0.0f, r.xMin() + amount * r.width);
        } else {
            part.Clip(0.0f, -1.0f, r.yMin() + amount * r.height);
        }
        if (!part.empty()) out.AddPolygon(part, texture);
        return;
    }
    // Radial: the swept angle in wedges of at most 90°, each the overlap of two half-planes through the
    // centre, measured in the rectangle's normalised space (−1 … 1 on both axes).
    const Vec2 c = r.center();
    const Vec2 half = r.size() * 0.5f;
    const float sweep = amount * 2.0f * Mathf::PI;
    // The small subtraction keeps rounding at exact quarters from adding an empty wedge, and the
    // minimum of 1 avoids dividing by zero for tiny amounts. An amount of 0.3 sweeps 108° in two
    // wedges of 54°.
    const int wedges = std::max(1, Mathf::CeilToInt(amount * 4.0f - 1e-5f));
    const float step = sweep / static_cast<float>(wedges) * (fillClockwise ? -1.0f : 1.0f);
    // Keeps the side of the line through the centre along `angle` that lies towards the sweep (side +1)
    // or away from it (side −1).
    auto clipSide = [&](UiPolygon& p, float angle, float side) {
        const Vec2 d{std::cos(angle), std::sin(angle)};
        // cross(d, (q − c) / half) has the sign of a counter-clockwise turn from d.
        float a = -d.y / half.x;
        float b = d.x / half.y;
        // A clockwise sweep lies on the other side of each line, so both half-planes flip.
        const float s = side * (fillClockwise ? -1.0f : 1.0f);
        a *= s;
        b *= s;
        // The constant term makes the line pass through the rectangle's centre.
        p.Clip(a, b, -(a * c.x + b * c.y));
    };
    for (int i = 0; i < wedges; ++i) {
        // Angles start at 90°, the top, and step is negative when filling clockwise.
        const float from = Mathf::PI * 0.5f + step * static_cast<float>(i);
        // Each wedge cuts a fresh copy, since clipping changes the polygon in place.
        UiPolygon part = quad;
        clipSide(part, from, 1.0f);
        clipSide(part, from + step, -1.0f);
        if (!part.empty()) out.AddPolygon(part, texture);
    }
}

}  // namespace gy
