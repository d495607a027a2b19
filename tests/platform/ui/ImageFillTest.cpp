/*
 * Checks the geometry an Image puts into its canvas's draw list for different fill methods,
 * amounts and shapes. Each test makes the same 200 × 100 image, sets public fields on it and calls
 * Drawn, which runs a frame and measures the triangles. The area, 20000 when full, shows how much
 * is covered, and the bounds show which side. Canvas y grows upwards, so the bottom edge is the
 * smaller y.
 */
#include "UiTest.h"
#include "platform/ui/Image.h"

namespace gy {
namespace {

class ImageFillTest : public test::UiTest {
protected:
    // A 200 × 100 image centred on canvas point (300, 500).
    Image* MakeImage() {
        // Anchored to the canvas's lower-left corner, so the offset is also the canvas position of
        // the centre.
        RectTransform* rt = MakeRect("Image", &root(), {0, 0}, {200, 100}, {300, 500});
        return rt->gameObject().AddComponent<Image>();
    }
    // The frame comes first because field changes reach the draw list when the canvas is drawn,
    // not when they are set.
    Coverage Drawn() {
        Frames(1);
        return Cover(canvas->drawList());
    }
};

TEST_F(ImageFillTest, UnfilledRectangleIsOneQuad) {
    MakeImage();
    const Coverage c = Drawn();
    // Two triangles of three indices each.
    EXPECT_EQ(canvas->drawList().indices.size(), 6u);
    EXPECT_NEAR(c.area, 200 * 100, 1e-2f);
}

TEST_F(ImageFillTest, HorizontalHalfCoversTheLeftHalf) {
    Image* image = MakeImage();
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    const Coverage c = Drawn();
    EXPECT_NEAR(c.area, 100 * 100, 1e-2f);
    EXPECT_NEAR(c.min.x, 200, 1e-3f);
    EXPECT_NEAR(c.max.x, 300, 1e-3f);
    EXPECT_NEAR(c.max.y - c.min.y, 100, 1e-3f);
}

TEST_F(ImageFillTest, VerticalQuarterCoversTheBottom) {
    Image* image = MakeImage();
    image->fillMethod = Image::FillMethod::Vertical;
    image->fillAmount = 0.25f;
    const Coverage c = Drawn();
    EXPECT_NEAR(c.area, 200 * 25, 1e-2f);
    // A quarter of the height is 25, so the fill reaches from the bottom at 450 up to 475.
    EXPECT_NEAR(c.max.y, 475, 1e-3f);
}

// One sweep and the part it should cover, in canvas units.
struct RadialCase {
    float amount;
    bool clockwise;
    Vec2 expectMin;
    Vec2 expectMax;
    float expectArea;
};

class RadialFillTest : public ImageFillTest, public ::testing::WithParamInterface<RadialCase> {};

// The sweep follows the rectangle's proportions, not true degrees. An eighth ends exactly at the
// corner (400, 550) and covers half of a 100 × 50 quadrant, 2500; a real 45° ray would leave the
// top edge at x = 350 and cover 1250.
TEST_P(RadialFillTest, CoversTheSweptPartFromTheTop) {
    const RadialCase& k = GetParam();
    Image* image = MakeImage();
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillClockwise = k.clockwise;
    image->fillAmount = k.amount;
    const Coverage c = Drawn();
    // At three quarters the bounds are already those of the whole image, so there the area alone
    // shows that a quadrant is absent.
    EXPECT_NEAR(c.area, k.expectArea, 0.5f);
    EXPECT_NEAR(c.min.x, k.expectMin.x, 1e-2f);
    EXPECT_NEAR(c.min.y, k.expectMin.y, 1e-2f);
    EXPECT_NEAR(c.max.x, k.expectMax.x, 1e-2f);
    EXPECT_NEAR(c.max.y, k.expectMax.y, 1e-2f);
}

// Image spans x 200 … 400, y 450 … 550, centre (300, 500).
INSTANTIATE_TEST_SUITE_P(Cases, RadialFillTest,
                         ::testing::Values(RadialCase{0.25f, true, {300, 500}, {400, 550}, 5000},    // top-right
                                           RadialCase{0.25f, false, {200, 500}, {300, 550}, 5000},   // top-left
                                           RadialCase{0.5f, true, {300, 450}, {400, 550}, 10000},    // right half
                                           RadialCase{0.125f, true, {300, 500}, {400, 550}, 2500},   // to the corner
                                           RadialCase{0.75f, true, {200, 450}, {400, 550}, 15000}));

TEST_F(ImageFillTest, NothingAtFillZeroAndFullFillIsTheWholeShape) {
    Image* image = MakeImage();
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillAmount = 0.0f;
    EXPECT_TRUE(Drawn().area == 0.0f);
    image->fillAmount = 1.0f;
    EXPECT_NEAR(Drawn().area, 20000, 1e-2f);
}

TEST_F(ImageFillTest, RoundedRectangleIsNineSlicedAndFilledToo) {
    Image* image = MakeImage();
    image->shape = Image::Shape::RoundedRectangle;
    image->cornerRadius = 30;
    // Nothing has been drawn yet: the list fills in the first frame.
    EXPECT_EQ(canvas->drawList().commands.size(), 0u);
    Coverage c = Drawn();
    EXPECT_EQ(canvas->drawList().indices.size(), 9u * 6u);
    // The nine quads add up to the full rectangle, so the rounding of the corners does not show in
    // the area.
    EXPECT_NEAR(c.area, 20000, 1e-1f);
    image->fillMethod = Image::FillMethod::Horizontal;
    // The cut at x = 300 runs through the middle column of slices, so slices are dropped, cut or
    // kept depending on their side of it.
    image->fillAmount = 0.5f;
    c = Drawn();
    EXPECT_NEAR(c.area, 10000, 1e-1f);
}

TEST_F(ImageFillTest, ShapesShareOneTextureSoACanvasDrawsInOneCommand) {
    const Image::Shape shapes[] = {Image::Shape::Rectangle, Image::Shape::Circle, Image::Shape::Ring,
                                   Image::Shape::RoundedRectangle};
    for (Image::Shape shape : shapes) {
        Image* image = MakeImage();
        image->shape = shape;
        image->cornerRadius = 12;
    }
    Drawn();
    EXPECT_EQ(canvas->drawList().commands.size(), 1u);
    // The plain rectangle is part of this one command, so it too is drawn with the shared texture.
    EXPECT_NE(canvas->drawList().commands[0].texture, 0u);
}

}  // namespace
}  // namespace gy
