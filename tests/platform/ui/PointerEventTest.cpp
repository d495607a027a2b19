/*
 * Injects presses, moves and releases and checks which button or drag handler receives them. The
 * pointer cases build a small hierarchy, run a frame to set it up, inject input from the screen
 * centre and run another frame before reading counters or tints. Stacked buttons cover the same
 * rectangle, so the counters show which one the hit test chose. Those counters are locals of the
 * test that the components refer to, so they have to outlive any input the components can still
 * receive. One further case reads drawn alpha instead of input.
 */
#include "UiTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace gy {
namespace {

class PointerEventTest : public test::UiTest {
protected:
    // A button of 300 × 300 at the canvas centre, counting its clicks.
    Button* MakeButton(const char* name, Transform* parent, int& clicks) {
        RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {300, 300});
        rt->gameObject().AddComponent<Image>();
        auto* button = rt->gameObject().AddComponent<Button>();
        // Captured by reference: the caller's counter must live as long as this button can be
        // clicked.
        button->onClick += [&clicks] { ++clicks; };
        return button;
    }
    Vec2 centre() { return ScreenCentre(root()); }
};

TEST_F(PointerEventTest, LaterSiblingOnTopTakesTheClick) {
    int below = 0, above = 0;
    MakeButton("Below", &root(), below);
    MakeButton("Above", &root(), above);
    Frames(1);
    Tap(centre());
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
}

TEST_F(PointerEventTest, HigherSortingOrderCanvasWinsOverHierarchy) {
    int low = 0, high = 0;
    auto* overlay = GameObject::CreateWith<RectTransform>("Overlay")->AddComponent<Canvas>();
    overlay->sortingOrder = 5;
    MakeButton("OnOverlay", &overlay->transform(), high);
    // Creation order alone would favour this button, so a click on the other one shows that
    // sortingOrder is compared before the order of creation.
    MakeButton("OnMain", &root(), low);  // made later, but on the lower canvas
    Frames(1);
    Tap(centre());
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
}

TEST_F(PointerEventTest, CanvasGroupDecidesWhetherItsSubtreeCatchesPointers) {
    for (bool blocks : {true, false}) {
        int below = 0, above = 0;
        MakeButton("Below", &root(), below);
        Button* top = MakeButton("Above", &root(), above);
        top->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = blocks;
        Frames(1);
        Tap(centre());
        EXPECT_EQ(above, blocks ? 1 : 0) << "blocksRaycasts " << blocks;
        EXPECT_EQ(below, blocks ? 0 : 1) << "blocksRaycasts " << blocks;
        // The counters belong to this pass of the loop, so its buttons have to be gone before the
        // next pass taps the same spot.
        for (Transform* child : root().children()) Destroy(&child->gameObject());
        Frames(1);
    }
}

TEST_F(PointerEventTest, NonRaycastTargetLetsPointersThrough) {
    int below = 0, above = 0;
    MakeButton("Below", &root(), below);
    MakeButton("Above", &root(), above)->GetComponent<Image>()->raycastTarget = false;
    Frames(1);
    Tap(centre());
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);
}

TEST_F(PointerEventTest, ClickNeedsUpOverTheSameButtonWithoutDragging) {
    int clicks = 0;
    Button* button = MakeButton("Button", &root(), clicks);
    Frames(1);
    Input::InjectPointerDown(1, centre());
    Frames(1);
    // The press needs a frame of its own here, otherwise the pressed tint could not be observed
    // before the release.
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->pressedColor);
    Input::InjectPointerUp(1, {1, 1});  // released off the button
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->normalColor);
}

TEST_F(PointerEventTest, NonInteractableGroupDisablesButtonsAndTintsThem) {
    int clicks = 0;
    Button* button = MakeButton("Button", &root(), clicks);
    // The group sits on the canvas root, not on the button, so this also checks that the setting
    // reaches descendants.
    root().gameObject().AddComponent<CanvasGroup>()->interactable = false;
    Frames(1);
    Tap(centre());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->disabledColor);
}

TEST_F(PointerEventTest, CanvasGroupAlphaMultipliesDrawnColours) {
    int clicks = 0;
    Button* button = MakeButton("Button", &root(), clicks);
    button->GetComponent<Image>()->color = Color(1, 1, 1, 0.5f);
    root().gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Frames(1);
    ASSERT_FALSE(canvas->drawList().vertices.empty());
    // The top byte of rgba is alpha: 0.5 from the image times 0.5 from the group is 0.25, and 0.25
    // × 255 = 63.75 rounds to 64.
    EXPECT_EQ(canvas->drawList().vertices[0].rgba >> 24u, 64u);
}

// Counts the drags that reach it, in a shared counter that outlives it.
class DragCounter : public Component, public IDragHandler {
public:
    explicit DragCounter(int& drags) : drags_(drags) {}
    void OnDrag(const PointerEventData&) override { ++drags_; }

private:
    // A reference, so the test can still read the count after the component is destroyed.
    int& drags_;
};

TEST_F(PointerEventTest, DragsReachTheHandlerOnlyWhileItIsEnabledAndAlive) {
    int clicks = 0;
    int drags = 0;
    Button* button = MakeButton("Pad", &root(), clicks);
    auto* counter = button->gameObject().AddComponent<DragCounter>(drags);
    Frames(1);
    Vec2 at = centre();
    // Moves on by 20 pixels from wherever the last call ended, so the pointer really changes
    // position in every step. The pointer stays down throughout, which makes all four moves part
    // of one press.
    auto move = [&] {
        at += Vec2{20, 0};
        Input::InjectPointerMove(1, at);
        Frames(1);
    };
    Input::InjectPointerDown(1, at);
    Frames(1);
    move();
    EXPECT_EQ(drags, 1);
    counter->SetEnabled(false);
    move();
    EXPECT_EQ(drags, 1) << "a disabled handler gets none";
    counter->SetEnabled(true);
    move();
    EXPECT_EQ(drags, 2);
    Destroy(counter);
    Frames(1);
    move();
    EXPECT_EQ(drags, 2) << "a destroyed one is not called through what the press remembered";
    Input::InjectPointerUp(1, at);
    Frames(1);
}

}  // namespace
}  // namespace gy
