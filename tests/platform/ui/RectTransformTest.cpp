/*
 * Checks how anchors, pivot, size delta and anchored position turn into corners on the screen and
 * into local positions. The first test repeats one layout on several screen sizes and compares
 * world corners in pixels. The others resize a parent or move a rectangle directly, running frames
 * so that the layout can follow, and check that the two descriptions of a position stay in step.
 */
#include "UiTest.h"

namespace gy {
namespace {

// Serves both TEST_P and TEST_F. GetParam may be called only in the former, as a plain TEST_F has
// no parameter set.
class RectTransformTest : public test::UiTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The same layout on three phones: a canvas unit is Screen::height / 2436 pixels everywhere.
TEST_P(RectTransformTest, AnchorsAndPivotsPlaceRectanglesInScreenPixels) {
    const auto [width, height] = GetParam();
    Screen::SetSize(width, height);
    // Pixels per canvas unit: 1 on the 1125 × 2436 screen, about 0.4 on 450 × 975 and about 0.8 on
    // 900 × 1950.
    const float s = static_cast<float>(height) / 2436.0f;

    RectTransform* topRight = MakeRect("TopRight", &root(), {1, 1}, {200, 100}, {-10, -20});
    topRight->SetPivot({1, 1});
    RectTransform* stretched = MakeRect("Stretched", &root(), {0, 0}, {0, 0});
    stretched->SetAnchors({0, 0}, {1, 0.5f});
    stretched->SetSizeDelta({-40, -40});  // 20 in from each side
    stretched->SetAnchoredPosition({0, 0});
    RectTransform* inner = MakeRect("Inner", stretched, {0, 1}, {50, 50});
    inner->SetPivot({0, 1});
    Frames(1);

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
    EXPECT_NEAR(root().rect().width, static_cast<float>(width) / s, 1e-2f);
    // Corners run from the bottom left by way of the top left: c[0] is bottom left, c[1] top left,
    // c[2] top right. With the pivot at the top-right corner, that corner lies 10 and 20 units
    // inside the screen's, and the left edge 200 further in: 1115, 2416 and 915 at scale 1.
    Vec3 c[4];
    topRight->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, static_cast<float>(width) - 10 * s, 1e-2f);
    EXPECT_NEAR(c[2].y, static_cast<float>(height) - 20 * s, 1e-2f);
    EXPECT_NEAR(c[0].x, static_cast<float>(width) - 210 * s, 1e-2f);

    // At scale 1 the lower half of the screen is 1218 high, so insets of 20 give corners at (20,
    // 20) and (1105, 1198).
    stretched->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 20 * s, 1e-2f);
    EXPECT_NEAR(c[0].y, 20 * s, 1e-2f);
    EXPECT_NEAR(c[2].x, static_cast<float>(width) - 20 * s, 1e-2f);
    EXPECT_NEAR(c[2].y, static_cast<float>(height) * 0.5f - 20 * s, 1e-2f);

    inner->GetWorldCorners(c);
    EXPECT_NEAR(c[1].x, 20 * s, 1e-2f) << "pinned to the stretched parent's top-left";
    EXPECT_NEAR(c[1].y, static_cast<float>(height) * 0.5f - 20 * s, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, RectTransformTest,
                         ::testing::Values(std::pair{450, 975}, std::pair{1125, 2436}, std::pair{900, 1950}));

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndSizeWithAnchors) {
    RectTransform* panel = MakeRect("Panel", &root(), {0.5f, 0.5f}, {400, 400});
    RectTransform* corner = MakeRect("Corner", panel, {1, 0}, {20, 20}, {-5, 5});
    Frames(1);
    // The 400-wide panel has its right edge 200 from its centre, less 5 gives 195. At a width of
    // 600 it is 300 − 5 = 295.
    EXPECT_FLOAT_EQ(corner->localPosition().x, 195);
    panel->SetSizeDelta({600, 400});
    Frames(1);
    EXPECT_FLOAT_EQ(corner->localPosition().x, 295) << "follows the parent's right edge";
    EXPECT_EQ(corner->anchoredPosition(), Vec2(-5, 5));

    corner->SetAnchors({0, 0}, {1, 0});
    corner->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(corner->rect().width, 100);
    // The anchors now span the parent's 600 units, and the size delta is what has to be added to
    // that span: 100 − 600 = −500.
    EXPECT_FLOAT_EQ(corner->sizeDelta().x, -500);
}

TEST_F(RectTransformTest, TweenedLocalPositionBecomesTheAnchoredPosition) {
    RectTransform* item = MakeRect("Item", &root(), {0, 0}, {10, 10});
    Frames(1);
    // Bypasses the anchored position on purpose. The frame before gives a settled local position
    // to start from.
    item->SetLocalPosition(item->localPosition() + Vec3{30, 40, 0});
    Frames(1);
    EXPECT_EQ(item->anchoredPosition(), Vec2(30, 40));
}

}  // namespace
}  // namespace gy
