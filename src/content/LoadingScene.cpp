/*
 * Builds the loading screen on a canvas of its own: background, folding square, row of dots and
 * caption. The builders set up the starting layout and colours, and the two animation components
 * on the row and the loader are there to move the pieces.
 */
#include "content/LoadingScene.h"

#include "content/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/LoadingSphereAnimation.h"
#include "ui/LoadingSquareAnimation.h"

namespace gy {

using namespace ui_kit;

namespace {
constexpr float kSquare = 120.0f;

void BuildDots(Transform* root) {
    RectTransform* row = Place("Dots", root, {0.5f, 0.35f}, {600, 120});
    // The dots sit at x = -240, -120, 0, 120 and 240. Being 70 wide they leave gaps of 50 and span
    // 550 of the row's 600.
    for (int i = 0; i < 5; ++i) {
        Circle(Place("Dot", row, {0.5f, 0.5f}, {70, 70}, {-240.0f + 120.0f * static_cast<float>(i), 0}), kAccent);
    }
    auto* dots = row->gameObject().AddComponent<LoadingSphereAnimation>();
    dots->startColor = kAccent;
    dots->endColor = kGold;
}

// Squares 0 … 2 under the loader and square 3 under the pivot, on a 2 × 2 grid around the pivot.
void BuildSquare(Transform* root) {
    RectTransform* loader = Place("Square", root, {0.5f, 0.58f}, {2 * kSquare, 2 * kSquare});
    const float h = kSquare * 0.5f;
    Panel(Place("Square0", loader, {0.5f, 0.5f}, {kSquare, kSquare}, {-h, h}), kAccent, 20);
    Panel(Place("Square1", loader, {0.5f, 0.5f}, {kSquare, kSquare}, {h, h}), kAccent, 20);
    Panel(Place("Square2", loader, {0.5f, 0.5f}, {kSquare, kSquare}, {h, -h}), kAccent, 20);
    // Has no size and lies at the grid's centre, so turning it swings square 3 around that centre
    // instead of spinning it in place. A clockwise quarter turn takes the square from (-60, -60)
    // to (-60, 60), over square 0.
    RectTransform* pivot = Place("Pivot", loader, {0.5f, 0.5f}, {0, 0});
    // Carries no image: it marks the centre of square 3 and turns with the pivot.
    Place("Corner", pivot, {0.5f, 0.5f}, {0, 0}, {-h, -h});
    Panel(Place("Square3", pivot, {0.5f, 0.5f}, {kSquare, kSquare}, {-h, -h}), kAccent, 20);
    auto* square = loader->gameObject().AddComponent<LoadingSquareAnimation>();
    square->colors = {kAccent, kGold, kGood, Color::Hex(0x4DA3FF)};
    square->scaleDownDuration = square->scaleUpDuration = square->rotationDuration = 0.6f;
}
}  // namespace

void BuildLoadingScreen() {
    Canvas* canvas = MakeCanvas("Loading");
    Panel(Fill("Background", &canvas->transform()), kInk);
    BuildSquare(&canvas->transform());
    BuildDots(&canvas->transform());
    Label(Place("Caption", &canvas->transform(), {0.5f, 0.25f}, {800, 120}), "LOADING", 70, kMuted);
}

}  // namespace gy
