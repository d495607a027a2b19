/*
 * Tests a vertical list inside a scrolling viewport: where the layout puts the rows, how far drags
 * can scroll them, and what the viewport cuts off. The fixture builds the list once and runs a
 * frame, after which the layout has set the content's height and the rows' places. RowTop measures
 * the outcome in canvas units, Drag plays a complete gesture, and clicked holds the index of the
 * last row that took a click.
 */
#include "UiTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace gy {
namespace {

// A 600 × 1000 viewport scrolling a list of ten 200-high rows, 20 apart, padded by 10: 2200 tall in all.
class ScrollLayoutTest : public test::UiTest {
protected:
    ScrollLayoutTest() {
        viewport = MakeRect("Viewport", &root(), {0.5f, 0.5f}, {600, 1000});
        viewport->gameObject().AddComponent<Image>();
        scroll = viewport->gameObject().AddComponent<ScrollRect>();
        // Made with no height, since the layout fits it to the rows: 10 × 200 + 9 × 20 + 2 × 10 =
        // 2200. The pivot at the top makes it grow downwards from the viewport's top edge.
        content = MakeRect("Content", viewport, {0.5f, 1}, {600, 0});
        content->SetPivot({0.5f, 1});
        layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
        layout->padding = {10, 10, 10, 10};
        layout->spacing = 20;
        layout->childControlWidth = true;
        layout->fitHeightToChildren = true;
        for (int i = 0; i < 10; ++i) {
            RectTransform* row = MakeRect("Row", content, {0.5f, 0.5f}, {100, 200});
            row->gameObject().AddComponent<Image>();
            // The index is captured by value; a reference to the loop variable would dangle once
            // the loop ends.
            row->gameObject().AddComponent<Button>()->onClick += [this, i] { clicked = i; };
            rows.push_back(row);
        }
        scroll->content = content;
        Frames(1);
    }
    // Top of a row relative to the viewport's top, in canvas units.
    float RowTop(int i) {
        Vec3 c[4];
        rows[static_cast<std::size_t>(i)]->GetWorldCorners(c);
        // Negative below the viewport's top, positive once scrolled past it. Row 1 starts at −(10
        // + 200 + 20) = −230.
        return viewport->InverseTransformPoint(c[1]).y - viewport->rect().yMax();
    }
    void Drag(float canvasUnits) {
        const Vec2 from = ScreenCentre(*viewport);
        // Input is in pixels, hence the scale factor. Positive distances drag upwards and reveal
        // lower rows.
        const Vec2 to = from + Vec2{0, canvasUnits * canvas->scaleFactor()};
        Input::InjectPointerDown(1, from);
        // The press gets its own frame; both moves and the release then arrive together in the
        // next one, so the full distance must count even though the pointer is already up.
        Frames(1);
        Input::InjectPointerMove(1, Vec2::Lerp(from, to, 0.5f));
        Input::InjectPointerMove(1, to);
        Input::InjectPointerUp(1, to);
        Frames(1);
    }
    RectTransform* viewport;
    RectTransform* content;
    ScrollRect* scroll;
    VerticalLayoutGroup* layout;
    std::vector<RectTransform*> rows;
    int clicked = -1;
};

TEST_F(ScrollLayoutTest, StacksRowsWithPaddingSpacingAndWidth) {
    EXPECT_FLOAT_EQ(content->rect().height, 2200);
    EXPECT_NEAR(RowTop(0), -10, 1e-3f);
    EXPECT_NEAR(RowTop(1), -230, 1e-3f);
    EXPECT_FLOAT_EQ(rows[0]->rect().width, 580);

    rows[0]->gameObject().SetActive(false);
    Frames(1);
    EXPECT_NEAR(RowTop(1), -10, 1e-3f) << "inactive children take no room";

    layout->SetEnabled(false);
    rows[0]->gameObject().SetActive(true);
    Frames(1);
    // Row 0 is back, and a working layout would have pushed row 1 down to −230 again.
    EXPECT_NEAR(RowTop(1), -10, 1e-3f) << "a disabled layout leaves its children alone";
}

TEST_F(ScrollLayoutTest, DragScrollsWithinTheContentsEnds) {
    Drag(300);
    // Starts at −10 and moves up by 300. The press lands 500 below the viewport's top, on row 2,
    // which spans 450 to 650, so a click could have been recorded.
    EXPECT_NEAR(RowTop(0), 290, 1e-2f);
    EXPECT_EQ(clicked, -1) << "a drag is not a click";
    Drag(5000);
    // The content can travel 2200 − 1000 = 1200 at most, which also corresponds to a normalized
    // position of 0; 1 would be the top.
    EXPECT_NEAR(RowTop(0), 1200 - 10, 1e-2f) << "stops at the content's bottom";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    Drag(-9000);
    EXPECT_NEAR(RowTop(0), -10, 1e-2f) << "stops at the content's top";
}

TEST_F(ScrollLayoutTest, ViewportClipsDrawingAndTaps) {
    const Coverage drawn = Cover(canvas->drawList());
    const Rect view = viewport->rect();
    // The draw list is in the canvas's space, so the viewport's local rectangle is shifted by its
    // position before comparing.
    const Vec2 centre = Vec2{viewport->localPosition().x, viewport->localPosition().y};
    EXPECT_GE(drawn.min.y, centre.y + view.yMin() - 1e-3f);
    EXPECT_LE(drawn.max.y, centre.y + view.yMax() + 1e-3f);

    // Row 5 lies below the viewport until scrolled into it.
    const Vec2 hidden = ScreenCentre(*rows[5]);
    Tap(hidden);
    EXPECT_EQ(clicked, -1);
    // Row 5 spans 1110 to 1310 down the content. Scrolled by 1200, its centre at 1210 lies 10
    // inside the viewport, so the tap hits although the row's upper part is cut off.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frames(1);
    Tap(ScreenCentre(*rows[5]));
    EXPECT_EQ(clicked, 5);
}

}  // namespace
}  // namespace gy
