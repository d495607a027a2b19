// Draw cost of a busy factory floor on the software GL driver: 2,000 boxes in a handful of materials plus a
// 200-quad overlay, through SDL's offscreen video driver. Prints frame time and draw calls; decides nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace gy;

// Lays boxes in rows of 50 centred near the origin, where the camera looks. The material index is
// taken modulo `materialCount`, so that must be at least 1.
void BuildFloor(int boxes, int materialCount) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform().SetPosition({0, 30, -30});
    camera->transform().LookAt({0, 0, 0});
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetForward({0.3f, -1, 0.4f});
    std::vector<std::shared_ptr<Material>> materials;
    for (int m = 0; m < materialCount; ++m) {
        materials.push_back(Material::Create("box", Color(0.2f * static_cast<float>(m), 0.5f, 1.0f - 0.2f * static_cast<float>(m))));
    }
    for (int i = 0; i < boxes; ++i) {
        GameObject* box = GameObject::Create("Box");
        // Box 1999 has column 49 and row 39, so it lands at x = 24, z = 19.
        box->transform().SetPosition({static_cast<float>(i % 50) - 25.0f, 0.0f, static_cast<float>(i / 50) - 20.0f});
        box->transform().SetLocalScale(Vec3::one() * 0.6f);
        // Materials go round in turn, so neighbours in a row differ: 2,000 boxes over 4 materials
        // give 500 each.
        box->AddComponent<MeshRenderer>(MeshFactory::Cube(), materials[static_cast<std::size_t>(i % materialCount)]);
    }
}

void FillOverlay(DrawList2D& overlay, int quads) {
    // One unit is one screen pixel. The size is read only here, so a later resize would not reach
    // this matrix.
    overlay.matrix = Mat4::Orthographic(0, static_cast<float>(Screen::width()), 0, static_cast<float>(Screen::height()), -1, 1);
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < quads; ++i) {
        // Ten quads a row: quad 37 starts at x = 290, y = 155. Steps of 40 and 45 keep the 30-wide
        // quads from overlapping.
        const float x = static_cast<float>(i % 10) * 40.0f + 10.0f, y = static_cast<float>(i / 10) * 45.0f + 20.0f;
        const Vec2 corners[4] = {{x, y}, {x + 30, y}, {x + 30, y + 30}, {x, y + 30}};
        overlay.AddQuad(corners, uvs, Color(1, 1, 1, 0.8f));
    }
}

void BM_FactoryFloorFrame(benchmark::State& state) {
    Engine engine(Engine::Options{7});
    Window::Options options;
    options.offscreen = true;
    options.vsync = false;
    std::string error;
    auto window = Window::Open(options, &error);
    if (!window) {
        // The loop must not be entered after this call, hence the return.
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return;
    }
    RenderSystem& renderer = engine.System<RenderSystem>();
    renderer.SetWindow(window.get());
    BuildFloor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DrawList2D overlay;
    // Filled once outside the loop, so the timing covers submitting and drawing the quads, not
    // building them.
    FillOverlay(overlay, 200);

    // No frame runs before the loop, so whatever the first one sets up counts towards the mean.
    std::chrono::duration<double, std::milli> total{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer.SubmitOverlay(overlay);
        engine.Frame();
        total += std::chrono::steady_clock::now() - start;
    }
    state.counters["frame_ms"] = total.count() / static_cast<double>(state.iterations());
    // Read once after the loop and, unlike `frame_ms`, not divided by the iterations.
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["instances"] = renderer.stats().instances;
}
// Boxes, then materials: only the material count changes between the runs. Wall time is used
// because CPU time would miss drawing done on other threads.
BENCHMARK(BM_FactoryFloorFrame)->Args({2000, 4})->Args({2000, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
