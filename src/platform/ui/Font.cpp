/*
 * Reads a font file into memory and answers glyph, advance, kerning and line metric queries from
 * it through stb_truetype. Glyph indices and unscaled advances are cached per codepoint, finished
 * glyphs per codepoint and size. Only GetGlyph rasterises and adds to the atlas; the other queries
 * just scale font units.
 */
#include "platform/ui/Font.h"

#include <fstream>

namespace gy {

namespace {
// Far above any real face (the UI's own are under a megabyte): a larger file is not read at all.
constexpr std::streamoff kMaxFileBytes = 64 << 20;
}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path) {
    // Opened at the end so that tellg gives the size; the seek back to 0 must come before the
    // read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return nullptr;
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kMaxFileBytes) return nullptr;
    std::unique_ptr<Font> font(new Font());
    font->data_.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(font->data_.data()), size)) return nullptr;
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    // stb keeps a pointer into data_ rather than a copy, so the bytes must stay put and unchanged
    // as long as info_ is used.
    if (offset < 0 || !stbtt_InitFont(&font->info_, font->data_.data(), offset)) return nullptr;
    return font;
}

const Font::Outline& Font::OutlineOf(char32_t codepoint) {
    auto found = outlines_.find(codepoint);
    if (found != outlines_.end()) return found->second;
    Outline outline;
    // A codepoint the face lacks gets index 0, its missing-glyph shape, and is cached like any
    // other.
    outline.index = stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint));
    stbtt_GetGlyphHMetrics(&info_, outline.index, &outline.advance, nullptr);
    return outlines_.emplace(codepoint, outline).first->second;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    // Size in the high half, codepoint in the low: 'A' (0x41) at 32 pixels gives 0x2000000041.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32u) | codepoint;
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;

    const float scale = Scale(pixelSize);
    const Outline& outline = OutlineOf(codepoint);
    Glyph glyph;
    glyph.advance = static_cast<float>(outline.advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_, outline.index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (w > 0 && h > 0) {
        scratch_.assign(static_cast<std::size_t>(w) * h, 0);
        stbtt_MakeGlyphBitmap(&info_, scratch_.data(), w, h, w, scale, scale, outline.index);
        glyph.region = UiAtlas::Get().Add(w, h, scratch_.data());
        glyph.left = x0;
        glyph.top = -y0;  // stb's boxes grow downwards
    }
    // Blank glyphs are stored too, so a space is measured once per size. References into an
    // unordered_map survive later insertions.
    return glyphs_.emplace(key, glyph).first->second;
}

float Font::Advance(char32_t codepoint, int pixelSize) {
    return static_cast<float>(OutlineOf(codepoint).advance) * Scale(pixelSize);
}

Font::LineMetrics Font::Metrics(int pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    const float scale = Scale(pixelSize);
    // Descent is negative, so subtracting it adds its depth: 1900, −500 and a gap of 100 make 2500
    // units.
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale,
            static_cast<float>(ascent - descent + gap) * scale};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    const int units = stbtt_GetGlyphKernAdvance(&info_, OutlineOf(left).index, OutlineOf(right).index);
    return static_cast<float>(units) * Scale(pixelSize);
}

}  // namespace gy
