/*
 * Measures and draws text with the default fonts, checking widths, alignment, best fit, the bold
 * face and a font that cannot be found. Width checks ask the component directly after changing its
 * fields, without a frame in between, so the measurement has to follow the fields at once. Checks
 * on drawn output run a frame first and then inspect the canvas's draw list, which holds nothing
 * but the one text made by the test.
 */
#include "UiTest.h"
#include "platform/core/Log.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Text.h"

namespace gy {
namespace {

class TextTest : public test::UiTest {
protected:
    Text* MakeText(const char* content, Alignment alignment = Alignment::MiddleCenter) {
        RectTransform* rt = MakeRect("Text", &root(), {0, 0}, {800, 200}, {500, 1000});
        auto* text = rt->gameObject().AddComponent<Text>();
        text->text = content;
        text->alignment = alignment;
        return text;
    }
};

TEST_F(TextTest, PreferredWidthGrowsWithTheTextAndTheSize) {
    Text* text = MakeText("$1");
    const float shortWidth = text->preferredWidth();
    text->text = "$1.25K";
    const float longWidth = text->preferredWidth();
    EXPECT_GT(shortWidth, 0.0f);
    // Six characters against two, so more than double the width is a modest demand that does not
    // depend on a particular font.
    EXPECT_GT(longWidth, shortWidth * 2.0f);
    text->fontSize *= 2.0f;
    // Allows 10 % because glyph widths need not scale exactly with the size.
    EXPECT_NEAR(text->preferredWidth(), longWidth * 2.0f, longWidth * 0.1f);
    text->text = "ab\nabcd";
    const float twoLines = text->preferredWidth();
    text->text = "abcd";
    EXPECT_FLOAT_EQ(twoLines, text->preferredWidth()) << "the widest line";
}

TEST_F(TextTest, AlignmentPlacesTheGlyphsInTheRectangle) {
    // The rectangle spans x 100 … 900 and y 900 … 1100 in canvas units.
    struct Case {
        Alignment alignment;
        float left;   // expected left edge of the ink, give or take a glyph's side bearing
        // Expected lowest ink, or −1 where the case does not check it.
        float bottom;
    };
    Text* text = MakeText("LEVEL 3");
    const float width = text->preferredWidth();
    const Case cases[] = {{Alignment::UpperLeft, 100, -1},
                          {Alignment::MiddleCenter, 500 - width / 2, -1},
                          {Alignment::LowerRight, 900 - width, 900}};
    // Kept from the UpperLeft pass and checked after the loop against 1000, the rectangle's middle
    // height.
    float upperBottom = 0;
    for (const Case& c : cases) {
        text->alignment = c.alignment;
        // The draw list has to be rebuilt after each change of alignment, or the ink measured
        // would be that of the previous case.
        Frames(1);
        const Coverage ink = Cover(canvas->drawList());
        EXPECT_NEAR(ink.min.x, c.left, 6.0f) << static_cast<int>(c.alignment);
        EXPECT_LE(ink.max.x, c.left + width + 1.0f);
        if (c.alignment == Alignment::UpperLeft) upperBottom = ink.min.y;
        if (c.bottom >= 0) {
            EXPECT_NEAR(ink.min.y, c.bottom, 12.0f) << "descent below the baseline";
        }
    }
    EXPECT_GT(upperBottom, 1000.0f) << "the upper line sits in the top half";
}

TEST_F(TextTest, BestFitShrinksTextThatOverflows) {
    Text* text = MakeText("A rather long caption for a small box");
    text->bestFit = true;
    text->fontSize = 120;
    EXPECT_LT(text->shownFontSize(), 120.0f);
    EXPECT_GE(text->shownFontSize(), text->minFontSize);
    // preferredWidth goes by fontSize, so the size chosen by best fit is written there to measure
    // the caption as shown. It must fit the box's 800 units, with 1 to spare for rounding.
    text->fontSize = text->shownFontSize();
    EXPECT_LE(text->preferredWidth(), 800.0f + 1.0f);
}

TEST_F(TextTest, BoldIsADifferentFaceAndGlyphsShareTheAtlas) {
    Text* text = MakeText("Gearyard");
    const float regular = text->preferredWidth();
    text->bold = true;
    EXPECT_GT(text->preferredWidth(), regular);
    Frames(1);
    EXPECT_EQ(canvas->drawList().commands.size(), 1u);
}

TEST_F(TextTest, MissingFontSaysWhatToDoAndDrawsNothing) {
    LogCapture log;
    // The paths are shared by all tests in the process, so they are put back below, before the
    // first check. What was drawn is stored in booleans while the missing font is still set.
    Fonts::SetDefaultPath("/nonexistent/NoSuchFont.ttf", "/nonexistent/NoSuchFont-Bold.ttf");
    MakeText("hidden");
    Frames(2);
    const bool drewNothing = canvas->drawList().indices.empty();
    // A third frame with the same missing font: it must neither draw nor log a second time.
    Frames(1);
    const bool stillNothing = canvas->drawList().indices.empty();
    Fonts::SetDefaultPath(Fonts::kDefaultRegular, Fonts::kDefaultBold);
    EXPECT_EQ(log.Count("NoSuchFont.ttf"), 1) << "one line, not one per build";
    EXPECT_TRUE(log.Contains("GEARYARD_FONT"));
    EXPECT_TRUE(drewNothing);
    EXPECT_TRUE(stillNothing);
}

}  // namespace
}  // namespace gy
