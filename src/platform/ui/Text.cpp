/*
 * Turns a UTF-8 string into textured quads, one for each glyph that has an image. Layout measures
 * the lines at a whole pixel size, shrinks that size if best fit asks for it, then places glyphs
 * in pixels and converts them to canvas units. The quads are kept with the settings and text they
 * came from, so Populate normally just hands them to the mesh builder. Colour is not among those
 * settings, as the builder receives it separately, so a fade needs no new layout.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiMeshBuilder.h"

namespace gy {

namespace {
// Decodes one UTF-8 sequence at `i` and moves past it; malformed bytes read as U+FFFD.
char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    // The lead byte's high bits tell how many bytes follow; a stray continuation byte or an
    // invalid lead gives -1. At least one byte has been consumed by now, so callers' loops always
    // advance.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the lead's payload bits: 5, 4 or 3 of them for 1, 2 or 3 following bytes. E2 82 AC
    // goes 0x2, 0x82, 0x20AC.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so it is read as the start of the next character.
        // This also stops a cut-off sequence at a '\n', keeping the index within the line.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

float LineWidth(Font& font, int pixelSize, const std::string& s, std::size_t begin, std::size_t end) {
    float width = 0.0f;
    char32_t previous = 0;
    for (std::size_t i = begin; i < end;) {
        const char32_t cp = NextCodepoint(s, i);
        // Kerning belongs to a pair, so the first character of a line gets none. Layout advances
        // its pen in the same way, and the two must agree for alignment to hold.
        if (previous) width += font.Kerning(previous, cp, pixelSize);
        width += font.Advance(cp, pixelSize);
        previous = cp;
    }
    return width;
}

// Rounds to whole pixels and never below 1, so tiny text still has a usable size.
int PixelSizeOf(float fontSize, float pixelsPerUnit) { return std::max(1, Mathf::RoundToInt(fontSize * pixelsPerUnit)); }
}  // namespace

float Text::ScaledFontSize() const {
    // Labels in the world are sized with the things they are painted on, not with the screen's text.
    const Canvas* c = canvas();
    if (!c || c->effectiveRenderMode() != Canvas::RenderMode::ScreenSpace) return fontSize;
    return fontSize * Engine::Current().System<UISystem>().textScale;
}

float Text::PixelsPerUnit() const {
    const Canvas* c = canvas();
    return c ? c->pixelsPerUnit() : 1.0f;
}

Text::Measure Text::MeasureAt(Font& font, int pixelSize) const {
    Measure m;
    // The test is <= so that an empty last line counts: "a\n" has two lines, and an empty string
    // has one.
    for (std::size_t start = 0; start <= text.size(); ++m.lines) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        m.width = std::max(m.width, LineWidth(font, pixelSize, text, start, end));
        start = end + 1;
    }
    return m;
}

float Text::preferredWidth() {
    Font* font = Fonts::Default(bold);
    if (!font || text.empty()) return 0.0f;
    const float ppu = PixelsPerUnit();
    // Measured at the rounded pixel size and divided back, so the result matches the glyphs that
    // will be drawn.
    return MeasureAt(*font, PixelSizeOf(ScaledFontSize(), ppu)).width / ppu;
}

float Text::preferredHeight() {
    Font* font = Fonts::Default(bold);
    if (!font || text.empty()) return 0.0f;
    const float ppu = PixelsPerUnit();
    const int px = PixelSizeOf(ScaledFontSize(), ppu);
    return static_cast<float>(MeasureAt(*font, px).lines) * font->Metrics(px).lineHeight * lineSpacing / ppu;
}

float Text::shownFontSize() {
    Layout(PixelsPerUnit());
    return shownFontSize_;
}

void Text::Layout(float pixelsPerUnit) {
    const LayoutKey key{ScaledFontSize(), bold, alignment, bestFit, minFontSize, lineSpacing, rectTransform().rect(),
                        pixelsPerUnit};
    // Cheap settings are compared before the text. Anything new that affects glyph placement must
    // join the key, or stale quads would be kept.
    if (hasLayout_ && key == laidOut_ && text == laidOutText_) return;
    laidOut_ = key;
    laidOutText_ = text;  // reuses its buffer when the new text is no longer
    hasLayout_ = true;
    glyphQuads_.clear();
    glyphTextures_.clear();
    // Set before the early return, so the size is defined even when there is no font or text.
    shownFontSize_ = laidOut_.fontSize;
    Font* font = Fonts::Default(bold);
    if (!font || text.empty()) return;

    const Rect r = laidOut_.rect;
    int px = PixelSizeOf(laidOut_.fontSize, pixelsPerUnit);
    Measure m = MeasureAt(*font, px);
    auto blockHeight = [&](int size) {
        return static_cast<float>(m.lines) * font->Metrics(size).lineHeight * lineSpacing;
    };
    if (bestFit) {
        const int minPx = PixelSizeOf(minFontSize, pixelsPerUnit);
        const float widthPx = r.width * pixelsPerUnit;
        const float heightPx = r.height * pixelsPerUnit;
        // Best fit only shrinks: text that already fits keeps its size, and at the minimum it may
        // still run over.
        while (px > minPx && (m.width > widthPx || blockHeight(px) > heightPx)) {
            // Jump close to the size that fits, then settle by single pixels.
            const float fit = std::min(m.width > 0.0f ? widthPx / m.width : 1.0f, heightPx / blockHeight(px));
            // At 40 px with a 300 px line in 200 px, fit is 0.667 and the next try is 26. Taking
            // at most px - 1 guarantees progress when rounding would leave the size unchanged.
            px = std::max(minPx, std::min(px - 1, static_cast<int>(static_cast<float>(px) * fit)));
            m = MeasureAt(*font, px);
        }
        shownFontSize_ = static_cast<float>(px) / pixelsPerUnit;
    }

    const Font::LineMetrics metrics = font->Metrics(px);
    const float lineHeight = metrics.lineHeight * lineSpacing;
    const float ax = AlignmentX(alignment);
    // A fraction of 1 puts the block at the top and 0 at the bottom. A 40 px block in 100 px at
    // 0.5 starts at -30.
    const float ay = AlignmentY(alignment);
    // Pixels from here on, relative to the rectangle's top-left; converted to canvas units per glyph.
    const float blockTop = -(r.height * pixelsPerUnit - blockHeight(px)) * (1.0f - ay);
    const float unit = 1.0f / pixelsPerUnit;
    std::size_t lineStart = 0;
    for (int line = 0; line < m.lines; ++line) {
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const float width = LineWidth(*font, px, text, lineStart, lineEnd);
        // A line wider than the rectangle makes this negative for a fraction above 0, so centred
        // text spills out equally on both sides.
        float pen = (r.width * pixelsPerUnit - width) * ax;
        const float baseline = blockTop - static_cast<float>(line) * lineHeight - metrics.ascent;
        char32_t previous = 0;
        for (std::size_t i = lineStart; i < lineEnd;) {
            const char32_t cp = NextCodepoint(text, i);
            if (previous) pen += font->Kerning(previous, cp, px);
            const Font::Glyph& glyph = font->GetGlyph(cp, px);
            // A glyph without an image adds no quad but still moves the pen below.
            if (glyph.region) {
                const AtlasRegion& g = *glyph.region;
                const float left = r.xMin() + (pen + static_cast<float>(glyph.left)) * unit;
                const float top = r.yMax() + (baseline + static_cast<float>(glyph.top)) * unit;
                const float right = left + static_cast<float>(g.width) * unit;
                const float bottom = top - static_cast<float>(g.height) * unit;
                // The smaller v belongs to the glyph's top edge, so v runs opposite to y here.
                const UiVertex corners[4] = {{{left, bottom}, {g.uvMin.x, g.uvMax.y}},
                                             {{right, bottom}, {g.uvMax.x, g.uvMax.y}},
                                             {{right, top}, {g.uvMax.x, g.uvMin.y}},
                                             {{left, top}, {g.uvMin.x, g.uvMin.y}}};
                glyphQuads_.push_back(UiPolygon::Quad(corners));
                // Kept in step with glyphQuads_, one texture per quad, because glyphs may lie in
                // different textures.
                glyphTextures_.push_back(g.texture);
            }
            pen += glyph.advance;
            previous = cp;
        }
        // Steps over the '\n', just as MeasureAt does, so both see the same lines.
        lineStart = lineEnd + 1;
    }
}

void Text::Populate(UiMeshBuilder& out) {
    // Uses the builder's pixel density, which is part of the key, so a change of canvas scale lays
    // the glyphs out again.
    Layout(out.pixelsPerUnit());
    for (std::size_t i = 0; i < glyphQuads_.size(); ++i) out.AddPolygon(glyphQuads_[i], glyphTextures_[i]);
}

}  // namespace gy
