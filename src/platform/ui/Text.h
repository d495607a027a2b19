#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiPolygon.h"

namespace gy {

class Font;

// A label: UTF-8 text in lines split at '\n', aligned in its rectangle. Glyphs are baked at the pixel size
// the canvas shows them at, so they stay sharp at any screen size; the layout is kept until the text, its
// settings or its rectangle change. Text that does not fit runs over the rectangle unless bestFit shrinks it.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40.0f;  // canvas units
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool bestFit = false;
    float minFontSize = 10.0f;
    float lineSpacing = 1.0f;

    // Width and height of the text at fontSize (times the UI's text scale on screen), in canvas units,
    // ignoring the rectangle.
    float preferredWidth();
    float preferredHeight();
    // The font size after best fit, as of the last layout.
    float shownFontSize();

    void Populate(UiMeshBuilder& out) override;

private:
    // What the glyph layout was made from, but the text itself, which is kept apart so that checking it
    // each frame copies nothing.
    struct LayoutKey {
        float fontSize = 0.0f;  // scaled
        bool bold = false;
        Alignment alignment = Alignment::MiddleCenter;
        bool bestFit = false;
        float minFontSize = 0.0f;
        float lineSpacing = 0.0f;
        Rect rect;
        float pixelsPerUnit = 0.0f;
        bool operator==(const LayoutKey&) const = default;
    };
    struct Measure {
        float width = 0.0f;  // widest line, pixels
        int lines = 0;
    };
    float ScaledFontSize() const;
    float PixelsPerUnit() const;
    Measure MeasureAt(Font& font, int pixelSize) const;
    void Layout(float pixelsPerUnit);

    LayoutKey laidOut_;
    std::string laidOutText_;
    bool hasLayout_ = false;
    float shownFontSize_ = 0.0f;
    std::vector<UiPolygon> glyphQuads_;
    std::vector<std::uint32_t> glyphTextures_;
};

}  // namespace gy
