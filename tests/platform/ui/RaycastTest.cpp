/*
 * Compares the UI's hit test with an independent, slower answer over a scene that is changed step
 * by step. FreshHit sorts the canvases and walks their graphics anew for a point, and the result
 * must be the very object that Raycast returns. One test sweeps the whole screen after each
 * change; the parameterised one asks about a single point, so nothing moves the hit test's
 * attention elsewhere in between. Both run the same list of changes, whose order matters because
 * later entries build on the state left by earlier ones.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"

namespace gy {
namespace {

// Hit tests keep what they worked out from one test to the next; whatever changed in between, the answer
// must be the one a fresh walk of the canvases gives, at once and after the next frame, both where the last
// test looked (the joystick's check, every frame) and anywhere else (the presses).
// The scene: a screen-space canvas whose backdrop covers its left part, a group of rectangles (one rotated,
// one with a child), a scroll view; a screen-space overlay above it; a world-space canvas under both.
class RaycastTest : public test::UiTest {
protected:
    // Holder and viewport get no Image: they are there to move, group or mask their children,
    // while the rectangles passed through Target can be hit.
    RaycastTest() {
        backdrop = Target(MakeRect("Backdrop", &root(), {0, 0}, {0, 0}));
        // With a zero size delta the rectangle is exactly the area between its anchors: the left
        // 60 % of the canvas at full height.
        backdrop->SetAnchors({0, 0}, {0.6f, 1});
        backdrop->SetSizeDelta({0, 0});
        holder = MakeRect("Holder", &root(), {0, 0}, {0, 0});
        holder->Stretch();
        a = Target(MakeRect("A", holder, {0.5f, 0.5f}, {310, 290}, {-160, 310}));
        b = Target(MakeRect("B", holder, {0.5f, 0.5f}, {210, 490}, {170, -190}));
        b->SetLocalRotation(Quat::Euler(0, 0, 30));
        child = Target(MakeRect("Child", b, {0.5f, 1}, {130, 110}, {20, 0}));
        viewport = MakeRect("Viewport", &root(), {0.5f, 0.2f}, {610, 390});
        content = Target(MakeRect("Content", viewport, {0.5f, 0.5f}, {910, 870}, {0, -120}));

        overlay = GameObject::CreateWith<RectTransform>("Overlay")->AddComponent<Canvas>();
        overlay->sortingOrder = 5;
        badge = Target(MakeRect("Badge", &overlay->rectTransform(), {0.8f, 0.6f}, {260, 240}));

        world = GameObject::CreateWith<RectTransform>("World")->AddComponent<Canvas>();
        world->renderMode = Canvas::RenderMode::WorldSpace;
        world->sortingOrder = -3;
        // Maps x = 410 and y = 790 on the world canvas to 1, which makes them the edges of the
        // view. The later change to 1/190 and 1/420 magnifies the same content.
        world->worldViewProjection = Mat4::Scale({1 / 410.0f, 1 / 790.0f, 1 / 1000.0f});
        sign = Target(MakeRect("Sign", &world->rectTransform(), {0.5f, 0.5f}, {290, 310}, {210, 90}));
        // Lets the canvases and rectangles settle, so that the first comparison starts from a
        // scene that has been through a frame.
        Frames(1);
    }

    static RectTransform* Target(RectTransform* rt) {
        rt->gameObject().AddComponent<Image>();
        return rt;
    }
    static Image* ImageOf(RectTransform* rt) { return rt->gameObject().GetComponent<Image>(); }

    // The topmost raycast target under the point as the drawing walk sees it, worked out from world
    // matrices rather than the hit test's own.
    GameObject* FreshHit(Vec2 point) {
        // A copy, so sorting it leaves the UI system's own list as it was.
        std::vector<Canvas*> order = ui().canvases();
        // Sorts from bottom to top: world-space canvases come before screen-space ones whatever
        // their sorting order, and sortingOrder decides within a kind. So the overlay, at order 7,
        // drops beneath the main canvas once it is put in the world. The stable sort keeps equal
        // canvases in the order the UI system lists them.
        std::stable_sort(order.begin(), order.end(), [](const Canvas* x, const Canvas* y) {
            const bool xOnScreen = x->effectiveRenderMode() == Canvas::RenderMode::ScreenSpace;
            const bool yOnScreen = y->effectiveRenderMode() == Canvas::RenderMode::ScreenSpace;
            return xOnScreen != yOnScreen ? yOnScreen : x->sortingOrder < y->sortingOrder;
        });
        // Goes from the topmost canvas down; the first one with a hit ends the search, so lower
        // canvases are not looked at.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            Canvas& canvas = **it;
            Vec2 canvasPoint;
            // The clip rectangle is compared in the canvas's own space, so the point is converted
            // once per canvas. A canvas on which the point has no position is passed over.
            if (!canvas.ScreenPointToLocal(canvas.transform(), point, canvasPoint)) continue;
            GameObject* top = nullptr;
            // The walk visits graphics in drawing order, so a later hit overwrites an earlier one
            // and the last value left in top is the graphic drawn over the others.
            WalkCanvas(canvas, [&](Graphic& graphic, const CanvasWalkState& state) {
                if (!graphic.raycastTarget || !state.blocksRaycasts) return;
                if (state.clipped && !state.clip.Contains(canvasPoint)) return;
                const RectTransform& rt = graphic.rectTransform();
                Vec3 c[4];
                rt.GetWorldCorners(c);
                // The cross product of two adjacent sides is zero when the rectangle has no area.
                // With a scale of {1, 0, 1} the side from c[0] to c[1] vanishes. Such a matrix has
                // no inverse, so no local point could be worked out for the test below.
                if (Vec3::Cross(c[1] - c[0], c[3] - c[0]).magnitude() == 0.0f) return;  // scaled flat
                Vec2 local;
                // The point is taken into the rectangle's own space, which makes the containment
                // test right for rotated rectangles such as B as well.
                if (canvas.ScreenPointToLocal(rt, point, local) && rt.rect().Contains(local)) {
                    top = &graphic.gameObject();
                }
            });
            if (top) return top;
        }
        return nullptr;
    }

    // Points across the screen, off any round number so that no edge falls on one.
    void ExpectFreshAnswers(const std::string& when) {
        // The bounds are read on each call, so after the change to 600 × 1300 the sweep covers the
        // new screen.
        for (float x = 21.7f; x < static_cast<float>(Screen::width()); x += 43.1f) {
            for (float y = 17.3f; y < static_cast<float>(Screen::height()); y += 61.9f) {
                const GameObject* expected = FreshHit({x, y});
                const GameObject* hit = ui().Raycast({x, y});
                // A failed ASSERT leaves this helper but not the calling test, so a mismatch is
                // reported once per sweep and the later changes still run.
                ASSERT_EQ(hit, expected) << when << " at (" << x << ", " << y << "): "
                                         << (hit ? hit->name() : "nothing") << " instead of "
                                         << (expected ? expected->name() : "nothing");
            }
        }
    }

    struct Change {
        // Goes into the failure message, to tell which step of the sequence broke the answer.
        const char* name;
        std::function<void()> apply;
    };
    // Applied one after another, each on top of the ones before.
    std::vector<Change> Changes() {
        // The lambdas read the members when they run, not when the list is built. Several entries
        // need an earlier one: "the group blocks again" uses the CanvasGroup added two steps
        // before, and the scrolled content tests clipping because the mask is already there. When
        // B gets its own group, B's image is no longer a target, so the effect shows through
        // Child.
        return {
            {"a target slid", [this] { a->SetLocalPosition(a->localPosition() + Vec3{120, 40, 0}); }},
            {"the reference resolution", [this] { canvas->referenceResolution = {1000, 2000}; }},
            {"its parent slid", [this] { holder->SetLocalPosition(holder->localPosition() + Vec3{-50, 90, 0}); }},
            {"turned", [this] { b->SetLocalRotation(Quat::Euler(0, 0, 50)); }},
            {"the screen resized", [] { Screen::SetSize(600, 1300); }},
            {"scaled flat", [this] { a->SetLocalScale({1, 0, 1}); }},
            {"grown back larger", [this] { a->SetLocalScale({1.2f, 1.2f, 1}); }},
            {"resized", [this] { b->SetSizeDelta({350, 260}); }},
            {"stretched by its anchors", [this] { a->SetAnchors({0.3f, 0.35f}, {0.55f, 0.5f}); }},
            {"no longer a target", [this] { ImageOf(b)->raycastTarget = false; }},
            {"its image disabled", [this] { ImageOf(child)->SetEnabled(false); }},
            {"its image enabled again", [this] { ImageOf(child)->SetEnabled(true); }},
            {"hidden", [this] { a->gameObject().SetActive(false); }},
            {"shown", [this] { a->gameObject().SetActive(true); }},
            {"a group lets pointers through",
             [this] { holder->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
            {"a group below starts afresh",
             [this] { b->gameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true; }},
            {"the group blocks again", [this] { holder->canvasGroup()->blocksRaycasts = true; }},
            {"masked", [this] { viewport->gameObject().AddComponent<RectMask>(); }},
            {"the masked content scrolled",
             [this] { content->SetLocalPosition(content->localPosition() + Vec3{0, 300, 0}); }},
            {"the mask moved", [this] { viewport->SetLocalPosition(viewport->localPosition() + Vec3{-80, 150, 0}); }},
            {"moved to the bottom of its siblings", [this] { a->SetAsFirstSibling(); }},
            {"the overlay sorted below", [this] { overlay->sortingOrder = -1; }},
            {"the overlay sorted above again", [this] { overlay->sortingOrder = 7; }},
            {"the world's view changed",
             [this] { world->worldViewProjection = Mat4::Scale({1 / 190.0f, 1 / 420.0f, 1 / 1000.0f}); }},
            {"the world canvas moved", [this] { world->transform().SetLocalPosition({-120, -260, 0}); }},
            {"the overlay put in the world", [this] { overlay->renderMode = Canvas::RenderMode::WorldSpace; }},
            {"a target destroyed and another made in its place",
             [this] {
                 // The frame lets the old object go before its replacement is made. The member is
                 // then pointed at the new one, as the old pointer must not be used again.
                 Destroy(&child->gameObject());
                 Frames(1);
                 child = Target(MakeRect("Child again", b, {0.5f, 1}, {150, 150}, {-30, 0}));
             }},
        };
    }

    // Plain pointers into the scene, filled in by the constructor; the fixture does not delete
    // them.
    RectTransform *backdrop, *holder, *a, *b, *child, *viewport, *content, *badge, *sign;
    Canvas* overlay;
    Canvas* world;
};

TEST_F(RaycastTest, EveryKindOfChangeIsSeenEverywhereAtOnceAndAfterTheNextFrame) {
    ExpectFreshAnswers("as built");
    for (const Change& change : Changes()) {
        change.apply();
        // Asked before any frame has run, so an answer kept from the previous sweep must already
        // be recognised as out of date.
        ExpectFreshAnswers(std::string(change.name) + ", at once");
        Frames(1);
        ExpectFreshAnswers(std::string(change.name) + ", after a frame");
    }
}

// The same, looking at one point only, so that every test but the first could answer from the last.
class RaycastAtOnePointTest : public RaycastTest, public ::testing::WithParamInterface<Vec2> {
protected:
    // Makes a single query at the test's parameter. A sweep would look at other points in between
    // and could hide a stale answer at this one.
    void ExpectFreshAnswer(const std::string& when) {
        const Vec2 point = GetParam();
        const GameObject* expected = FreshHit(point);
        const GameObject* hit = ui().Raycast(point);
        ASSERT_EQ(hit, expected) << when << ": " << (hit ? hit->name() : "nothing") << " instead of "
                                 << (expected ? expected->name() : "nothing");
    }
};

TEST_P(RaycastAtOnePointTest, EveryKindOfChangeIsSeenAtOnceAndAfterTheNextFrame) {
    ExpectFreshAnswer("as built");
    for (const Change& change : Changes()) {
        change.apply();
        ExpectFreshAnswer(std::string(change.name) + ", at once");
        Frames(1);
        ExpectFreshAnswer(std::string(change.name) + ", after a frame");
    }
}

// Uses the default size rather than the current one because the parameters are generated while
// tests are registered, before a fixture has set up the screen. The points therefore stay the same
// when a change resizes the screen. The columns start at 31.3, 109.2 and 187.1.
std::vector<Vec2> CoarseGrid() {
    std::vector<Vec2> points;
    for (float x = 31.3f; x < static_cast<float>(Screen::kDefaultWidth); x += 77.9f) {
        for (float y = 23.9f; y < static_cast<float>(Screen::kDefaultHeight); y += 97.1f) points.push_back({x, y});
    }
    return points;
}
INSTANTIATE_TEST_SUITE_P(Grid, RaycastAtOnePointTest, ::testing::ValuesIn(CoarseGrid()));

}  // namespace
}  // namespace gy
