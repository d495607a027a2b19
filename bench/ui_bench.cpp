// Building the draw lists of a screen full of UI: 100 images of every shape and 100 labels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {

using namespace gy;

void BuildTwoHundredElements(benchmark::State& state) {
    Engine engine;
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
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
    }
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

}  // namespace

BENCHMARK_MAIN();
