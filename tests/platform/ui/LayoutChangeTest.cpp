/*
 * Checks that changes to a UI tree are laid out, drawn and hit-tested correctly by the next frame.
 * The main tests make a change, run a frame and call ExpectFullLayoutAgrees, which records the
 * corners, forces a layout from the root and demands the same corners again. A rectangle the
 * incremental pass missed moves in the full one and is reported by name. Further tests cover
 * clicks on tweened objects, root canvases that must fit the screen, and text that changes.
 */
#include <functional>
#include <vector>

#include "UiTest.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace gy {
namespace {

// A panel with a corner pinned to its top-right and a stretched list of three 100-high rows stacked by a
// layout group, settled for a few frames. After a change the incremental layout must land where a layout
// of everything from scratch lands.
class LayoutChangeTest : public test::UiTest {
protected:
    LayoutChangeTest() {
        panel = MakeRect("Panel", &root(), {0.5f, 0.5f}, {400, 600});
        corner = MakeRect("Corner", panel, {1, 1}, {40, 40}, {-5, -5});
        corner->SetPivot({1, 1});
        list = MakeRect("List", panel, {0, 1}, {0, 0});
        // Stretched along the panel's top edge with the pivot on top, so the list takes the
        // panel's width and grows downwards as rows are added.
        list->SetAnchors({0, 1}, {1, 1});
        list->SetPivot({0.5f, 1});
        layout = list->gameObject().AddComponent<VerticalLayoutGroup>();
        layout->spacing = 10;
        layout->childControlWidth = true;
        // The list's height follows from its rows: three of 100 with two gaps of 10 make 320.
        layout->fitHeightToChildren = true;
        for (int i = 0; i < 3; ++i) rows.push_back(MakeRect("Row", list, {0.5f, 0.5f}, {100, 100}));
        Frames(3);
    }

    // Hidden rows are left out of the comparison. The list is built anew on each call because the
    // cases add, hide and destroy rows.
    std::vector<RectTransform*> All() {
        std::vector<RectTransform*> all{&root(), panel, corner, list};
        for (RectTransform* row : rows) {
            if (row->gameObject().activeInHierarchy()) all.push_back(row);
        }
        return all;
    }
    static std::vector<Vec3> Corners(const std::vector<RectTransform*>& all) {
        std::vector<Vec3> out;
        for (RectTransform* rt : all) {
            Vec3 c[4];
            rt->GetWorldCorners(c);
            // Four corners for each rectangle, in the order given, so index i belongs to rectangle
            // i / 4; the failure message in ExpectFullLayoutAgrees relies on that.
            out.insert(out.end(), c, c + 4);
        }
        return out;
    }
    // Lays everything out again from the root and says whether anything moved.
    void ExpectFullLayoutAgrees(const char* change) {
        const std::vector<RectTransform*> all = All();
        // Copied before the root is marked dirty, since the full layout overwrites the very places
        // it is compared with.
        const std::vector<Vec3> incremental = Corners(all);
        root().MarkLayoutDirty();
        ui().LayOut();
        const std::vector<Vec3> full = Corners(all);
        ASSERT_EQ(incremental.size(), full.size());
        for (std::size_t i = 0; i < full.size(); ++i) {
            // A failed ASSERT leaves this helper but not the calling test, so the remaining cases
            // still run.
            ASSERT_NEAR(Vec3::Distance(incremental[i], full[i]), 0.0f, 1e-3f)
                << change << ": " << all[i / 4]->gameObject().name() << " corner " << i % 4;
        }
    }
    float RowTop(std::size_t i) {
        Vec3 c[4];
        rows[i]->GetWorldCorners(c);
        // The top edge in the panel's own space, so distances between rows come out in canvas
        // units whatever the canvas scale is.
        return panel->InverseTransformPoint(c[1]).y;
    }

    RectTransform* panel;
    RectTransform* corner;
    RectTransform* list;
    VerticalLayoutGroup* layout;
    // In order of creation, which stops matching the order on screen once a row is moved among its
    // siblings.
    std::vector<RectTransform*> rows;
};

TEST_F(LayoutChangeTest, EveryKindOfChangeIsLaidOutByTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases are not undone: each one works on the tree the earlier ones left, so their order
    // matters, also for the sum at the end.
    const Case cases[] = {
        {"panel resized", [this] { panel->SetSizeDelta({600, 300}); }},
        {"panel anchors", [this] { panel->SetAnchors({0, 0}, {1, 0.5f}); }},
        {"panel pivot", [this] { panel->SetPivot({0, 0}); }},
        {"screen resized", [] { Screen::SetSize(900, 1950); }},
        {"reference resolution", [this] { canvas->referenceResolution = {1000, 2000}; }},
        {"row hidden", [this] { rows[0]->gameObject().SetActive(false); }},
        {"row resized", [this] { rows[2]->SetSizeDelta({100, 250}); }},
        {"row reordered", [this] { rows[2]->SetAsFirstSibling(); }},
        {"row moved out", [this] { rows[0]->SetParent(panel, false); }},
        {"row added",
         [this] { rows.push_back(MakeRect("Late", list, {0.5f, 0.5f}, {100, 50})); }},
        {"row destroyed",
         [this] {
             Destroy(&rows[1]->gameObject());
             // Dropped from the vector at once, so that All and RowTop do not touch a destroyed
             // row.
             rows.erase(rows.begin() + 1);
         }},
        {"spacing changed", [this] { layout->spacing = 30; }},
        {"layout group added to the panel",
         [this] { panel->gameObject().AddComponent<VerticalLayoutGroup>(); }},
    };
    for (const Case& c : cases) {
        c.change();
        Frames(1);
        ui().LayOut();  // a destruction lands at the end of the frame, after that frame's layout
        ExpectFullLayoutAgrees(c.name);
    }
    // By now rows holds the row that was hidden and moved out, the resized one and the late one.
    // The last two are what remains in the list, so their tops differ by the upper one's height of
    // 250 plus the spacing of 30.
    EXPECT_NEAR(RowTop(1) - RowTop(2), 250 + 30, 1e-3f) << "the resized row, then the one added, at the last spacing";
}

TEST_F(LayoutChangeTest, ChangesWhileHiddenShowWhenShownAgain) {
    panel->gameObject().SetActive(false);
    rows[1]->gameObject().SetActive(false);
    Frames(1);
    // Both changes are made while their objects are inactive, and the frame after them passes with
    // nothing shown. The layout must still remember them when the objects come back.
    panel->SetSizeDelta({800, 600});
    rows[1]->SetSizeDelta({100, 300});
    Frames(1);
    // Still not visible, because its panel is hidden; the row appears together with the panel two
    // lines on.
    rows[1]->gameObject().SetActive(true);
    Frames(1);
    panel->gameObject().SetActive(true);
    Frames(1);
    ExpectFullLayoutAgrees("shown again");
    // Rows take their width from the list, which is stretched to the panel's new 800.
    EXPECT_FLOAT_EQ(rows[0]->rect().width, 800);
    EXPECT_NEAR(RowTop(1) - RowTop(2), 300 + 10, 1e-3f);
}

TEST_F(LayoutChangeTest, HitTestsFollowTweenedPositionAndScaleWithoutALayoutChange) {
    int clicks = 0;
    RectTransform* rt = MakeRect("Button", &root(), {0.5f, 0.5f}, {100, 100});
    rt->gameObject().AddComponent<Image>();
    rt->gameObject().AddComponent<Button>()->onClick += [&clicks] { ++clicks; };
    Frames(1);
    const Vec2 start = ScreenCentre(*rt);
    // 150 canvas units right of the centre, in pixels. The button reaches 50 units at scale 1 and
    // 200 at scale 4, so only the grown one covers this point.
    const Vec2 beside = start + Vec2{150, 0} * canvas->scaleFactor();

    TweenScale(*rt, 4.0f, 0.2f);
    Advance(0.3f);
    Tap(beside);
    EXPECT_EQ(clicks, 1) << "scaled up over the point beside it";

    TweenScale(*rt, 1.0f, 0.1f);
    // Back at scale 1 and 600 units away, the button covers 550 to 650 units from its old centre,
    // clear of both tapped points.
    TweenLocalMove(*rt, rt->localPosition() + Vec3{600, 0, 0}, 0.1f);
    Advance(0.2f);
    Tap(start);
    Tap(beside);
    EXPECT_EQ(clicks, 1) << "moved away from both";
    Tap(ScreenCentre(*rt));
    EXPECT_EQ(clicks, 2);
}

// A screen-space root belongs to the screen: whatever game code does to its rectangle or its pose, the next
// frame fits it back.
TEST_F(LayoutChangeTest, ARootResizedOrMovedByHandIsFittedBackByTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"resized", [this] { root().SetSizeDelta({10, 10}); }},
        {"re-anchored", [this] { root().SetAnchors({0.5f, 0.5f}, {1, 1}); }},
        {"scaled", [this] { root().SetLocalScale(Vec3::one()); }},
        {"moved", [this] { root().SetLocalPosition({30, 40, 0}); }},
    };
    // Measured once before any change, so every case has to come back to the same rectangle and
    // scale and a small drift cannot add up unseen.
    const Rect fitted = root().rect();
    const Vec3 scale = root().localScale();
    for (const Case& c : cases) {
        c.change();
        Frames(1);
        EXPECT_EQ(root().rect(), fitted) << c.name;
        EXPECT_EQ(root().localScale(), scale) << c.name;
        EXPECT_EQ(root().localPosition(), Vec3::zero()) << c.name;
    }
}

TEST_F(LayoutChangeTest, ACanvasTakenOutOfAnotherBecomesARootAndFitsTheScreen) {
    auto* inner = MakeRect("Inner", panel, {0.5f, 0.5f}, {100, 100})->gameObject().AddComponent<Canvas>();
    Frames(1);
    EXPECT_EQ(&inner->rootCanvas(), canvas);
    // Without a parent the canvas is its own root, and the next frame replaces its 100 × 100 size
    // with that of the screen.
    inner->transform().SetParent(nullptr, false);
    Frames(1);
    EXPECT_TRUE(inner->isRootCanvas());
    EXPECT_NEAR(inner->rectTransform().rect().height, 2436, 1e-2f);
    inner->transform().SetParent(&root(), false);
    // No frame has run since the canvas was put back, so rootCanvas has to follow the new parent
    // at once.
    EXPECT_EQ(&inner->rootCanvas(), canvas);
}

TEST_F(LayoutChangeTest, ChangedTextIsDrawnAnew) {
    auto* label = MakeRect("Label", &root(), {0.5f, 0.5f}, {900, 200})->gameObject().AddComponent<Text>();
    label->text = "12";
    const float narrow = Cover(canvas->drawList()).max.x - Cover(canvas->drawList()).min.x;
    Frames(1);
    // Assigning the public field is all that happens here; the next frame has to notice the new
    // string and build the letters again.
    label->text = "12345678";
    Frames(1);
    // The panel, its corner and the rows have no Image, so the horizontal extent of the draw list
    // is that of the label's letters.
    const float wide = Cover(canvas->drawList()).max.x - Cover(canvas->drawList()).min.x;
    EXPECT_GT(wide, narrow * 2.5f);
    label->text = "1";
    Frames(1);
    EXPECT_LT(Cover(canvas->drawList()).max.x - Cover(canvas->drawList()).min.x, narrow);
}

}  // namespace
}  // namespace gy
