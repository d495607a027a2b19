#pragma once

#include <stb_truetype.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/UiAtlas.h"

namespace gy {

// One TrueType face. Glyphs are baked on first use, per pixel size, into the UI atlas; measuring a text
// bakes nothing, as a label is often measured long before (or without ever) being drawn.
class Font {
public:
    // Metrics in pixels at one pixel size; y grows upwards from the baseline.
    struct Glyph {
        std::optional<AtlasRegion> region;  // empty for blank glyphs such as the space
        int left = 0;                       // bitmap box relative to the pen on the baseline
        int top = 0;
        float advance = 0.0f;
    };
    struct LineMetrics {
        float ascent = 0.0f;
        float descent = 0.0f;  // negative
        float lineHeight = 0.0f;
    };

    // The font in the file, or nullptr when it cannot be read or parsed.
    static std::unique_ptr<Font> Load(const std::string& path);

    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    // How far the pen moves past the glyph; the same as GetGlyph(...).advance.
    float Advance(char32_t codepoint, int pixelSize);
    LineMetrics Metrics(int pixelSize) const;
    float Kerning(char32_t left, char32_t right, int pixelSize);

private:
    Font() = default;
    float Scale(int pixelSize) const { return stbtt_ScaleForPixelHeight(&info_, static_cast<float>(pixelSize)); }
    // What every pixel size shares: the face's own glyph index and its advance in font units.
    struct Outline {
        int index = 0;
        int advance = 0;
    };
    const Outline& OutlineOf(char32_t codepoint);

    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<char32_t, Outline> outlines_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace gy
