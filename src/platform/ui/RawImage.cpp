/*
 * Draws a texture as a single quad over the object's rectangle, mapping uvRect's lower edge to the
 * bottom.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMeshBuilder.h"

namespace gy {

void RawImage::Populate(UiMeshBuilder& out) {
    const Rect r = rectTransform().rect();
    // Texture 0 means none is set, so nothing is drawn rather than a blank quad.
    if (r.width <= 0.0f || r.height <= 0.0f || texture == 0) return;
    const Vec2 uvMin{uvRect.x, uvRect.y};
    const Vec2 uvMax{uvRect.x + uvRect.width, uvRect.y + uvRect.height};
    // Counter-clockwise from the bottom left, with positions and texture coordinates in step.
    const UiVertex corners[4] = {{{r.xMin(), r.yMin()}, {uvMin.x, uvMin.y}},
                                 {{r.xMax(), r.yMin()}, {uvMax.x, uvMin.y}},
                                 {{r.xMax(), r.yMax()}, {uvMax.x, uvMax.y}},
                                 {{r.xMin(), r.yMax()}, {uvMin.x, uvMax.y}}};
    out.AddPolygon(UiPolygon::Quad(corners), texture);
}

}  // namespace gy
