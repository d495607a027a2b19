/*
 * Lays out the splash canvas and hands its moving parts to SplashLoadingScreen. The ring image,
 * the two text labels and the duration are set on that component; the background, icon and gear
 * are plain decoration. Both labels are made empty here.
 */
#include "content/SplashScene.h"

#include "content/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/SplashLoadingScreen.h"

namespace gy {

using namespace ui_kit;

void BuildSplash() {
    Canvas* canvas = MakeCanvas("Splash");
    Panel(Fill("Background", &canvas->transform()), kInk);
    Transform* root = &canvas->transform();

    RectTransform* ring = Place("IconRing", root, {0.5f, 0.6f}, {560, 560});
    Image* sweep = ring->gameObject().AddComponent<Image>();
    sweep->shape = Image::Shape::Ring;
    sweep->ringThickness = 26.0f;
    sweep->color = kAccent;
    // A radial fill lets the ring be drawn as a partial arc, which its fill amount sets.
    sweep->fillMethod = Image::FillMethod::Radial360;
    RectTransform* icon = Place("GameIcon", ring, {0.5f, 0.5f}, {400, 400});
    Panel(icon, kAccent, 90);
    RectTransform* gear = Place("Gear", icon, {0.5f, 0.5f}, {250, 250});
    Circle(gear, kInk);
    Circle(Place("Hub", gear, {0.5f, 0.5f}, {110, 110}), kGold);

    auto* splash = canvas->gameObject().AddComponent<SplashLoadingScreen>();
    splash->gameIconAnimation = sweep;
    splash->duration = 1.2f;
    splash->productNameText = Label(Place("ProductName", root, {0.5f, 0.4f}, {1000, 200}), "", 150);
    splash->loadingText = Label(Place("Loading", root, {0.5f, 0.15f}, {430, 120}), "", 70, kMuted);
    // Left-aligned, so the first letter stays in place when the caption grows or shrinks.
    splash->loadingText->alignment = Alignment::MiddleLeft;
}

}  // namespace gy
