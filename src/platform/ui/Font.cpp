#include "platform/ui/Font.h"

#include <fstream>
#include <iterator>

namespace gy {

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    std::unique_ptr<Font> font(new Font());
    font->data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (font->data_.empty() || offset < 0 || !stbtt_InitFont(&font->info_, font->data_.data(), offset)) return nullptr;
    return font;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32u) | codepoint;
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;

    const float scale = Scale(pixelSize);
    const int cp = static_cast<int>(codepoint);
    Glyph glyph;
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, cp, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info_, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    if (w > 0 && h > 0) {
        scratch_.assign(static_cast<std::size_t>(w) * h, 0);
        stbtt_MakeCodepointBitmap(&info_, scratch_.data(), w, h, w, scale, scale, cp);
        glyph.region = UiAtlas::Get().Add(w, h, scratch_.data());
        glyph.left = x0;
        glyph.top = -y0;  // stb's boxes grow downwards
    }
    return glyphs_.emplace(key, glyph).first->second;
}

Font::LineMetrics Font::Metrics(int pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    const float scale = Scale(pixelSize);
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale,
            static_cast<float>(ascent - descent + gap) * scale};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(left), static_cast<int>(right))) *
           Scale(pixelSize);
}

}  // namespace gy
