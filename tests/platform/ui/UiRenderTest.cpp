/*
 * Renders a 3D scene with UI on top into a real window surface, saves a screenshot and checks the
 * colours of chosen pixels. The window must be open and handed to the render system before the
 * frames run, and the picture is read back from the PNG rather than from the renderer. Positions
 * are worked out in canvas units and scaled to pixels, so they follow the scale factor. Where no
 * offscreen window can be opened the test is skipped, not failed.
 */
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "UiTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gy {
namespace {

// A scene of a cube, a label and a half radial-filled image, drawn by SDL's offscreen driver into a PNG.
class UiRenderTest : public test::UiTest {
protected:
    struct Pixel {
        int r, g, b;
    };
    // Screen pixels, origin bottom-left, as everywhere in the UI.
    Pixel At(int x, int y) const {
        // Image rows run from the top, so y is flipped: with a height of 975, y = 0 is row 974.
        // Four bytes per pixel match the channel count asked of stbi_load. Nothing checks the
        // range, so x and y must lie inside the picture.
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {png[i], png[i + 1], png[i + 2]};
    }
    // Owned by the fixture and released in its destructor, which also covers an ASSERT that leaves
    // the test early. It stays null if nothing was loaded, which the release accepts.
    unsigned char* png = nullptr;
    int width = 0;
    int height = 0;
    ~UiRenderTest() override { stbi_image_free(png); }
};

TEST_F(UiRenderTest, DrawsUiOverTheSceneIntoAPng) {
    // Has to come before the window is opened, since SDL picks its video driver when video starts.
    // The 1 overrides a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = Window::Open({450, 975, "ui render test", true, false}, &error);
    if (!window) GTEST_SKIP() << "no offscreen GL: " << error;

    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>()->backgroundColor = Color::black();
    cameraObject->transform().SetPosition({0, 0, -5});
    auto* cube = GameObject::Create("Cube");
    auto material = std::make_shared<Material>();
    material->color = Color::green();
    cube->AddComponent<MeshRenderer>(MeshFactory::Cube(), material);

    // A red disc in the lower-left corner filled halfway clockwise from the top: its right half shows.
    RectTransform* disc = MakeRect("Disc", &root(), {0, 0}, {600, 600}, {350, 350});
    Image* image = disc->gameObject().AddComponent<Image>();
    image->color = Color::red();
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillAmount = 0.5f;
    RectTransform* label = MakeRect("Label", &root(), {0.5f, 1}, {1000, 200}, {0, -150});
    Text* text = label->gameObject().AddComponent<Text>();
    text->text = "GEARYARD";
    text->fontSize = 150;

    engine().System<RenderSystem>().SetWindow(window.get());
    Frames(2);
    const auto path = std::filesystem::temp_directory_path() / "gearyard_ui_render.png";
    ASSERT_TRUE(window->SaveScreenshot(path.string(), &error)) << error;
    int channels = 0;
    png = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    // Removed before the result is checked, so a picture that fails to load is not left behind.
    std::filesystem::remove(path);
    ASSERT_NE(png, nullptr);

    const float s = canvas->scaleFactor();
    auto px = [&](float canvasUnits) { return static_cast<int>(canvasUnits * s); };
    // The disc spans 50 to 650 in both directions, so these points lie halfway between its centre
    // and its right and left edges.
    const Pixel filled = At(px(350 + 150), px(350));
    const Pixel unfilled = At(px(350 - 150), px(350));
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(filled.g, 60);
    EXPECT_LT(unfilled.r, 60) << "the left half of the disc stays empty";

    const Pixel centre = At(width / 2, height / 2);
    // Neither disc nor label reaches the centre. The bound on green is low because shading may
    // darken the cube.
    EXPECT_GT(centre.g, 60) << "the cube in the middle of the screen";
    EXPECT_LT(centre.r, 60);

    int bright = 0;  // the label's white ink along the band it is drawn in
    // The label's centre is 150 below the top and it is 200 high, so its lower edge is 250 down.
    // For 975 pixels that is a band from 875 up to 955.
    const int labelY = height - px(150 + 100);
    for (int y = labelY; y < labelY + px(200); ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = At(x, y);
            // All three channels must be high, which rules out the green cube and the red disc.
            if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
        }
    }
    EXPECT_GT(bright, 200);
}

}  // namespace
}  // namespace gy
