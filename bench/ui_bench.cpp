// A screen full of UI: 100 images of every shape and 100 labels. Prints the cost of building the draw lists,
// of the layout pass when nothing changed and when one element was resized, and of a hit test.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {

using namespace gy;

// Fills the screen-space canvas of the current engine; returns the images.
std::vector<RectTransform*> MakeTwoHundredElements(Canvas*& canvas) {
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    std::vector<RectTransform*> images;
    const Image::Shape shapes[] = {Image::Shape::Rectangle, Image::Shape::RoundedRectangle, Image::Shape::Circle,
                                   Image::Shape::Ring};
    for (int i = 0; i < 100; ++i) {
        auto* rt = static_cast<RectTransform*>(
            &GameObject::CreateWith<RectTransform>("Image", &canvasObject->transform())->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetAnchoredPosition({static_cast<float>(i % 10) * 110 + 60, static_cast<float>(i / 10) * 240 + 60});
        rt->SetSizeDelta({100, 100});
        Image* image = rt->gameObject().AddComponent<Image>();
        image->shape = shapes[i % 4];
        image->cornerRadius = 20;
        if (i % 3 == 0) {
            image->fillMethod = Image::FillMethod::Radial360;
            image->fillAmount = 0.6f;
        }
        auto* label = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>("Label", rt)->transform());
        label->SetSizeDelta({100, 40});
        label->gameObject().AddComponent<Text>()->text = "$" + std::to_string(i * 37) + "K";
        images.push_back(rt);
    }
    return images;
}

void BuildTwoHundredElements(benchmark::State& state) {
    Engine engine;
    Canvas* canvas = nullptr;
    MakeTwoHundredElements(canvas);
    UISystem& ui = engine.System<UISystem>();
    ui.BuildDrawLists();  // bakes glyphs and sprites once

    for (auto _ : state) {
        ui.BuildDrawLists();
        benchmark::DoNotOptimize(canvas->drawList().indices.data());
    }
    state.counters["draw_commands"] = static_cast<double>(canvas->drawList().commands.size());
    state.counters["triangles"] = static_cast<double>(canvas->drawList().indices.size() / 3);
}
BENCHMARK(BuildTwoHundredElements)->Unit(benchmark::kMicrosecond);

// Arg 0: nothing changes between passes; arg 1: one image is resized before each pass.
void LayOutTwoHundredElements(benchmark::State& state) {
    Engine engine;
    Canvas* canvas = nullptr;
    const std::vector<RectTransform*> images = MakeTwoHundredElements(canvas);
    UISystem& ui = engine.System<UISystem>();
    ui.LayOut();
    float size = 100.0f;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            size = size == 100.0f ? 101.0f : 100.0f;
            images[57]->SetSizeDelta({size, size});
        }
        ui.LayOut();
    }
    benchmark::DoNotOptimize(images[57]->rect());
}
BENCHMARK(LayOutTwoHundredElements)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// A hit test that finds the first image drawn, so every element above it is looked at (the joystick's
// cover check, every frame). Arg 0: nothing changes between tests; arg 1: one image pulses (its scale
// changes before each test); arg 2: one image is hidden or shown before each test.
void RaycastTwoHundredElements(benchmark::State& state) {
    Engine engine;
    Canvas* canvas = nullptr;
    const std::vector<RectTransform*> images = MakeTwoHundredElements(canvas);
    UISystem& ui = engine.System<UISystem>();
    ui.LayOut();
    const Vec2 bottomLeftImage = Vec2{60, 100} * canvas->scaleFactor();  // above its label
    bool flip = false;
    GameObject* hit = nullptr;
    for (auto _ : state) {
        flip = !flip;
        if (state.range(0) == 1) images[57]->SetLocalScale(Vec3::one() * (flip ? 1.1f : 1.0f));
        if (state.range(0) == 2) images[57]->gameObject().SetActive(flip);
        hit = ui.Raycast(bottomLeftImage);
        benchmark::DoNotOptimize(hit);
    }
    if (hit != &images[0]->gameObject()) state.SkipWithError("the hit test missed the first image");
}
BENCHMARK(RaycastTwoHundredElements)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
