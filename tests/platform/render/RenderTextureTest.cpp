#include <gtest/gtest.h>

#include "OffscreenRenderTest.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace gy::test {
namespace {

constexpr Color kSky(0.1f, 0.2f, 0.3f);
constexpr Color kPreviewBackground(0.0f, 0.5f, 0.0f);
constexpr int kPreviewLayer = 20;

// A preview stage far off in the world, drawn by its own camera into a texture the screen shows in its
// bottom-left corner, as the store shows a turning item.
class RenderTextureTest : public OffscreenRenderTest {
protected:
    void SetUp() override {
        OffscreenRenderTest::SetUp();
        if (IsSkipped()) return;
        GameObject* main = GameObject::Create("Main camera");
        main->transform().SetPosition({0, 0, -10});
        main->AddComponent<Camera>()->backgroundColor = kSky;
        main->GetComponent<Camera>()->isMain = true;

        GameObject* previewObject = GameObject::Create("Preview camera");
        previewObject->transform().SetPosition({100, 0, -5});
        preview = previewObject->AddComponent<Camera>();
        preview->backgroundColor = kPreviewBackground;
        preview->targetTexture = &texture;
        preview->cullingMask = 1u << kPreviewLayer;
    }

    void Cube(Vec3 at, Color color, int layer) {
        GameObject* cube = GameObject::Create("Cube");
        cube->SetLayer(layer);
        cube->transform().SetPosition(at);
        auto material = Material::Create("flat", color);
        material->unlit = true;
        cube->AddComponent<MeshRenderer>(MeshFactory::Cube(), material);
    }

    // Two frames with the texture drawn over the screen's 0 … kShown pixels.
    void Draw() {
        DrawList2D overlay;
        overlay.matrix =
            Mat4::Orthographic(0, static_cast<float>(Screen::width()), 0, static_cast<float>(Screen::height()), -1, 1);
        const Vec2 corners[4] = {{0, 0}, {kShown, 0}, {kShown, kShown}, {0, kShown}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        overlay.AddQuad(corners, uvs, Color::white(), texture.textureId());
        for (int frame = 0; frame < 2; ++frame) {
            renderer().SubmitOverlay(overlay);
            Frames(1);
        }
    }
    // Where a point of the preview camera's view lands on the screen.
    Vec2 Shown(Vec3 world) const {
        const Vec3 v = preview->WorldToViewportPoint(world);
        return {v.x * kShown, v.y * kShown};
    }

    static constexpr float kShown = 200.0f;
    RenderTexture texture{"test preview", 128, 128};
    Camera* preview = nullptr;
};

TEST_F(RenderTextureTest, ATextureCameraDrawsOnlyItsLayersAndTheScreenShowsItsPicture) {
    Cube({100, 0.5f, 0}, Color::red(), kPreviewLayer);
    Cube({101.8f, -0.8f, 0}, Color::blue(), 0);        // in the preview's view, but on a world layer
    Cube({0, 0, 0}, Color::yellow(), kPreviewLayer);  // in front of the screen's camera, but a preview piece
    Draw();
    EXPECT_EQ(renderer().stats().offscreenPasses, 1);

    const Pixels pixels = Capture();
    const Vec2 red = Shown({100, 0.5f, 0});
    EXPECT_TRUE(Near(pixels.At(red.x, red.y), Color::red())) << "the preview's cube, through the texture";
    EXPECT_GT(red.y, kShown * 0.5f + 5.0f) << "drawn upright: the cube sits above the middle";
    const Vec2 blue = Shown({101.8f, -0.8f, 0});
    EXPECT_TRUE(Near(pixels.At(blue.x, blue.y), kPreviewBackground)) << "world layers stay out of the preview";
    EXPECT_TRUE(Near(pixels.At(Screen::width() * 0.5f, Screen::height() * 0.5f), kSky))
        << "a layer the preview draws stays out of the screen's view";
}

TEST_F(RenderTextureTest, ADisabledTextureCameraDrawsNothing) {
    Cube({100, 0.5f, 0}, Color::red(), kPreviewLayer);
    preview->SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer().stats().offscreenPasses, 0);
}

}  // namespace
}  // namespace gy::test
