/*
 * Draws small scenes offscreen and judges them two ways: by the colours of captured pixels and by
 * the renderer's per-frame counts of draw calls, instances and buffer allocations. The fixture
 * sets up one camera and one light; tests spawn meshes into that world, submit overlay lists, run
 * frames and then capture. An overlay must be submitted before the frame that is to show it, and
 * again for each further frame. World points are projected through the camera to find which pixel
 * to read.
 */
#include <gtest/gtest.h>

#include "OffscreenRenderTest.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace gy::test {
namespace {

constexpr Color kSky(0.1f, 0.2f, 0.3f);

class SceneRenderTest : public OffscreenRenderTest {
protected:
    // A skip raised in the base SetUp only leaves that function, so this one has to check for it
    // and stop before it builds objects for a test that will not run.
    void SetUp() override {
        OffscreenRenderTest::SetUp();
        if (IsSkipped()) return;
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->backgroundColor = kSky;
        GameObject* sun = GameObject::Create("Sun");
        sun->transform().SetForward({0, -0.3f, 1});
        sun->AddComponent<Light>();
    }

    MeshRenderer* Spawn(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position) {
        GameObject* go = GameObject::Create(mesh->name);
        go->transform().SetPosition(position);
        return go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    Vec3 ScreenOf(Vec3 world) const { return camera->WorldToScreenPoint(world); }

    Camera* camera = nullptr;
};

TEST_F(SceneRenderTest, MeshesAppearInTheirColoursWhereTheCameraProjectsThemAndTheSkyElsewhere) {
    const Vec3 left(-1.6f, 2, 0), right(1.6f, 2, 0), low(0, -2, 0);
    Spawn(MeshFactory::Cube(), Material::Create("red", Color::red()), left);
    Spawn(MeshFactory::Sphere(), Material::Create("green", Color::green()), right);
    Spawn(MeshFactory::Cylinder(), Material::Create("blue", Color::blue()), low);

    DrawList2D overlay;
    // One overlay unit is one pixel, with the origin at the bottom left, so the quad from 20 to 80
    // covers the pixel read at (50, 50) below.
    overlay.matrix = Mat4::Orthographic(0, static_cast<float>(Screen::width()), 0, static_cast<float>(Screen::height()), -1, 1);
    const Vec2 corners[4] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    overlay.AddQuad(corners, uvs, Color(1, 0, 1));

    // The overlay is handed over inside the loop because a submitted list lasts for one frame;
    // submitted once, it would be gone from the second frame, which is the one captured.
    for (int frame = 0; frame < 2; ++frame) {
        renderer().SubmitOverlay(overlay);
        Frames(1);
    }
    const Pixels pixels = Capture();
    ASSERT_EQ(pixels.width, Screen::width());
    ASSERT_EQ(pixels.height, Screen::height());

    // Lighting changes the exact shade of a mesh, so this asks for a clear winner: the wanted
    // channel at 0.5 or more and the other two at 0.15 or less. For channel 0, (0.7, 0.1, 0.1)
    // passes and (0.7, 0.2, 0.1) fails on green.
    auto dominant = [&](Vec3 world, int channel) {
        const Vec3 s = ScreenOf(world);
        const Color c = pixels.At(s.x, s.y);
        const float values[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) {
            if (i == channel ? values[i] < 0.5f : values[i] > 0.15f) {
                return ::testing::AssertionFailure() << "pixel " << s.x << "," << s.y << " is " << c.r << " " << c.g
                                                     << " " << c.b << ", wanted channel " << channel;
            }
        }
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(dominant(left, 0));
    EXPECT_TRUE(dominant(right, 1));
    EXPECT_TRUE(dominant(low, 2));
    EXPECT_TRUE(Near(pixels.At(50, 50), Color(1, 0, 1)));
    for (Vec2 sky : {Vec2(5, static_cast<float>(Screen::height()) - 5), Vec2(static_cast<float>(Screen::width()) - 5, 5),
                     Vec2(ScreenOf({0, 0, 0}).x, ScreenOf({0, 0, 0}).y)}) {
        EXPECT_TRUE(Near(pixels.At(sky.x, sky.y), kSky)) << sky.x << "," << sky.y;
    }
}

TEST_F(SceneRenderTest, OverlaysDrawInSortingOrderAndTexturesFollowTheirImageVersion) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 full[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const Vec2 half[4] = {{0, 0}, {w / 2, 0}, {w / 2, h}, {0, h}};
    const std::uint32_t image = ImageRegistry::Get().Add(1, 1, {255, 0, 0, 255});

    DrawList2D top, bottom;
    top.sortingOrder = 5;
    bottom.sortingOrder = -5;
    for (DrawList2D* list : {&top, &bottom}) list->matrix = Mat4::Orthographic(0, w, 0, h, -1, 1);
    // The lists overlap on the left half. Red there proves that order 5 was drawn over order -5
    // despite being submitted first; the right half has just the green list.
    top.AddQuad(half, uvs, Color::white(), image);
    bottom.AddQuad(full, uvs, Color::green());

    renderer().SubmitOverlay(top);  // submitted first, drawn last
    renderer().SubmitOverlay(bottom);
    Frames(1);
    Pixels pixels = Capture();
    EXPECT_TRUE(Near(pixels.At(w * 0.25f, h * 0.5f), Color::red()));
    EXPECT_TRUE(Near(pixels.At(w * 0.75f, h * 0.5f), Color::green()));
    EXPECT_EQ(renderer().stats().overlayDrawCalls, 2);

    // The list keeps the same image id and is not rebuilt, so blue on the left can come only from
    // the renderer noticing the changed image and refreshing its texture.
    ImageRegistry::Get().Update(image, {0, 0, 255, 255});
    renderer().SubmitOverlay(top);
    Frames(1);
    pixels = Capture();
    EXPECT_TRUE(Near(pixels.At(w * 0.25f, h * 0.5f), Color::blue()));
    EXPECT_TRUE(Near(pixels.At(w * 0.75f, h * 0.5f), kSky)) << "overlays last one frame";
}

TEST_F(SceneRenderTest, RenderersBatchByMeshAndMaterial) {
    const int kMaterials = 3;
    std::shared_ptr<Material> materials[kMaterials] = {Material::Create("a", Color::red()),
                                                       Material::Create("b", Color::green()),
                                                       Material::Create("c", Color::blue())};
    for (int i = 0; i < 300; ++i) {
        // Twenty columns and fifteen rows: i = 0 lands at (-10, -7) and i = 299 at (9, 7), since
        // 299 % 20 is 19 and 299 / 20 is 14. Materials alternate from cube to cube, so three draws
        // can only come from grouping, not from neighbours that happen to match.
        Spawn(MeshFactory::Cube(), materials[i % kMaterials], {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 20});
    }
    Frames(1);
    EXPECT_EQ(renderer().stats().sceneDrawCalls, kMaterials);
    EXPECT_EQ(renderer().stats().instances, 300);

    // Another mesh is another batch; a disabled renderer draws nothing; every particle shares one draw.
    Spawn(MeshFactory::Sphere(), materials[0], {0, 0, 0});
    Spawn(MeshFactory::Sphere(), materials[0], {1, 0, 0})->SetEnabled(false);
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->burstCount = 40;
    sparks->Play();
    Frames(1);
    // Three cube batches, one for the enabled sphere and one for the particles make 5 draws; the
    // instances are 300 cubes, 1 sphere and 40 sparks, 341 in all.
    EXPECT_EQ(renderer().stats().sceneDrawCalls, kMaterials + 2);
    EXPECT_EQ(renderer().stats().instances, 300 + 1 + 40);
}

TEST_F(SceneRenderTest, ADeformedRendererDrawsAloneWithItsDeformation) {
    auto paint = Material::Create("paint", Color::red());
    auto rubber = Material::Create("rubber", Color::black());
    auto glass = Material::Create("glass", Color::white());
    MeshRenderer* still = Spawn(MeshFactory::Car(), paint, {-1.5f, 0, 0});
    // One material for each of the car's three submeshes. The second car gets the same material
    // objects, without which the two could not share batches.
    still->materials = {paint, rubber, glass};
    MeshRenderer* crushed = Spawn(MeshFactory::Car(), paint, {1.5f, 0, 0});
    crushed->materials = still->materials;
    // Level with the roof, so that once it drops the view passes over the car.
    camera->transform().SetPosition({0, 0.75f, -8});

    Frames(1);
    EXPECT_EQ(renderer().stats().sceneDrawCalls, 3) << "both cars share the batch of each submesh";
    // Projected once, before the crush, and reused after it: the camera stays still, so the same
    // pixel goes from roof to sky.
    const Vec3 cabinTop = ScreenOf({1.5f, 0.75f, -0.6f});
    EXPECT_FALSE(Near(Capture().At(cabinTop.x, cabinTop.y), kSky)) << "the cabin roof is there";

    crushed->SetBlendShapeWeight("Crush", 100);
    Frames(1);
    EXPECT_EQ(renderer().stats().sceneDrawCalls, 3 + 3) << "the deformed car draws each submesh on its own";
    EXPECT_TRUE(Near(Capture().At(cabinTop.x, cabinTop.y), kSky)) << "the roof came down";
}

TEST_F(SceneRenderTest, SteadyFramesReuseTheirBuffersAndAGrowingFrameStillDrawsWhole) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto paint = Material::Create("paint", Color::red());
    Spawn(MeshFactory::Cube(), paint, {-2, 0, 0});
    // A half-crushed car brings the deformed path, with its own draws, into the frames that must
    // not allocate.
    Spawn(MeshFactory::Car(), paint, {2, 0, 0})->SetBlendShapeWeight("Crush", 50);
    // Two lists a frame, as a screen canvas and a world-space one hand over.
    DrawList2D back, front;
    for (DrawList2D* list : {&back, &front}) list->matrix = Mat4::Orthographic(0, w, 0, h, -1, 1);
    const Vec2 corner[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    back.AddQuad(corner, uvs, Color::green());
    front.AddQuad(corner, uvs, Color::blue());
    auto submit = [&] {
        renderer().SubmitOverlay(back);
        renderer().SubmitOverlay(front);
    };
    submit();
    Frames(1);
    EXPECT_GT(renderer().stats().bufferAllocations, 0) << "the first frame makes its buffers";
    for (int frame = 0; frame < 3; ++frame) {
        submit();
        Frames(1);
        EXPECT_EQ(renderer().stats().bufferAllocations, 0) << "frame " << frame;
    }

    // Thousands of thin strips push the back list well past the room it had; the last one lands on the right.
    back.Clear();
    const int strips = 4000;
    for (int i = 0; i < strips; ++i) {
        // Strip i ends at the same expression that strip i + 1 starts with, so no gap opens
        // between them. Number 1999 ends at w / 2 and number 2000 begins there, which makes the
        // left half green and the right half white.
        const float x0 = w * static_cast<float>(i) / strips, x1 = w * static_cast<float>(i + 1) / strips;
        const Vec2 strip[4] = {{x0, 0}, {x1, 0}, {x1, h}, {x0, h}};
        back.AddQuad(strip, uvs, i < strips / 2 ? Color::green() : Color::white());
    }
    submit();
    Frames(1);
    EXPECT_GT(renderer().stats().bufferAllocations, 0);
    const Pixels pixels = Capture();
    EXPECT_TRUE(Near(pixels.At(w * 0.25f, h * 0.5f), Color::green()));
    EXPECT_TRUE(Near(pixels.At(w * 0.99f, h * 0.5f), Color::white()));
    EXPECT_TRUE(Near(pixels.At(5, 5), Color::blue())) << "the list after the grown one still draws";
    // The enlarged list goes in again unchanged; no allocation now shows that the bigger buffers
    // were kept.
    submit();
    Frames(1);
    EXPECT_EQ(renderer().stats().bufferAllocations, 0);
}

TEST_F(SceneRenderTest, AStripedBeltScrollsWithItsTextureOffset) {
    auto belt = Material::Create("belt", Color::white());
    belt->unlit = true;
    belt->pattern = MaterialPattern::Stripes;
    belt->patternColor = Color::black();
    MeshRenderer* quad = Spawn(MeshFactory::Quad(), belt, {0, 0, 0});
    quad->transform().SetLocalScale({8, 8, 1});
    // v runs bottom to top: the lower half of the quad is colour, the upper half the pattern colour.
    const Vec3 lower = ScreenOf({0, -2, 0}), upper = ScreenOf({0, 2, 0});
    Frames(1);
    Pixels pixels = Capture();
    EXPECT_TRUE(Near(pixels.At(lower.x, lower.y), Color::white()));
    EXPECT_TRUE(Near(pixels.At(upper.x, upper.y), Color::black()));

    // One stripe period spans the quad, so an offset of 0.5 in v moves the pattern by half a
    // period and the two halves trade colours.
    belt->SetMainTextureOffset({0, 0.5f});
    Frames(1);
    pixels = Capture();
    EXPECT_TRUE(Near(pixels.At(lower.x, lower.y), Color::black()));
    EXPECT_TRUE(Near(pixels.At(upper.x, upper.y), Color::white()));
}

}  // namespace
}  // namespace gy::test
