#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/Font.h"
#include "platform/ui/Fonts.h"
#include "support/TempDir.h"

namespace gy {
namespace {

// Measuring reads a glyph's advance without baking it; the pen must still move by what the baked glyph says,
// or a measured label and its drawn letters part ways.
TEST(FontTest, AdvanceWithoutBakingIsTheBakedGlyphsAdvance) {
    std::unique_ptr<Font> font = Font::Load(Fonts::kDefaultBold);
    ASSERT_TRUE(font);
    const char32_t codepoints[] = {U'A', U'g', U' ', U'$', U'\u00C9', U'\u2190', U'\U0001F600', 0xFFFD};
    for (int pixelSize : {9, 40, 75}) {
        for (char32_t cp : codepoints) {
            const float measured = font->Advance(cp, pixelSize);
            EXPECT_EQ(measured, font->GetGlyph(cp, pixelSize).advance) << static_cast<int>(cp) << " at " << pixelSize;
        }
        EXPECT_LT(font->Kerning(U'A', U'V', pixelSize), 0.0f) << "the pair is drawn closer";
        EXPECT_EQ(font->Kerning(U'A', U'A', pixelSize), 0.0f);
    }
}

TEST(FontTest, FilesThatAreNoFontAreRefused) {
    test::TempDir dir;
    std::ofstream(dir / "empty.ttf").flush();
    std::ofstream(dir / "text.ttf") << "not a font at all";
    // Far too large for a face: refused before anything is read.
    std::ofstream(dir / "huge.ttf").flush();
    std::filesystem::resize_file(dir / "huge.ttf", std::uintmax_t{1} << 30);
    for (const char* name : {"empty.ttf", "text.ttf", "huge.ttf", "missing.ttf"}) {
        EXPECT_FALSE(Font::Load((dir / name).string())) << name;
    }
    EXPECT_TRUE(Font::Load(Fonts::kDefaultRegular));
}

}  // namespace
}  // namespace gy
