/*
 * Checks how a camera maps points between world, screen and viewport, how it casts a ray through a
 * pixel, and which camera counts as the main one. Tests aim a camera through its transform and set
 * the shared Screen size where the expected numbers depend on it.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy::test {
namespace {

class CameraTest : public EngineTest {
protected:
    // The screen size is static and outlasts the test, so it is put back here, even when a test
    // ends early.
    ~CameraTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    Camera* MakeCamera(Vec3 position, Vec3 lookAt, std::string name = "Camera") {
        GameObject* go = GameObject::Create(std::move(name));
        go->transform().SetPosition(position);
        go->transform().LookAt(lookAt);
        return go->AddComponent<Camera>();
    }
};

// The tolerance bounds each axis on its own, not the distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTripsAtPhoneAndDesktopSizes) {
    Camera* camera = MakeCamera({3, 12, -9}, {0, 0, 2});
    camera->fieldOfView = 45;
    const Vec3 points[] = {{0, 0, 2}, {-4, 1, 7}, {5, -2, -3}, {0.1f, 8, 0}};
    // The first element names the pair type for the whole list; the bare braces after it could not
    // be deduced alone.
    for (auto [w, h] : {std::pair{450, 975}, {1125, 2436}, {1920, 1080}, {1, 1}}) {
        Screen::SetSize(w, h);
        for (Vec3 world : points) {
            const Vec3 screen = camera->WorldToScreenPoint(world);
            // The way back works only because screen.z carries the depth; x and y alone fix a
            // line, not a point.
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
            const Vec3 viewport = camera->WorldToViewportPoint(world);
            // Viewport x runs from 0 to 1 across the width, so 0.5 at 1920 is pixel 960.
            EXPECT_NEAR(viewport.x * static_cast<float>(w), screen.x, 1e-2f);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenCoordinatesStartBottomLeftAndDepthIsDistanceAlongForward) {
    Camera* camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    Screen::SetSize(400, 800);
    // The origin lies on the camera's axis, 10 units ahead, so it lands mid-screen: 400 / 2 and
    // 800 / 2.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {200, 400, 10}, 1e-3f);
    const Vec3 upRight = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, 200);
    EXPECT_GT(upRight.y, 400);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20}).z, 0) << "behind the camera";

    // The top edge of the view is fieldOfView / 2 above forward.
    const Vec3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, 10});
    // The camera sits at height 0, so top.y is the rise above its axis at depth 10.
    EXPECT_NEAR(std::atan2(top.y, 10.0f) * Mathf::Rad2Deg, camera->fieldOfView / 2, 1e-3f);
    const Vec3 right = camera->ViewportToWorldPoint({1.0f, 0.5f, 10});
    // The aspect is 400 / 800 = 0.5.
    EXPECT_NEAR(right.x / top.y, 0.5f, 1e-4f) << "horizontal extent follows the aspect";
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePixel) {
    Camera* camera = MakeCamera({2, 5, -5}, {0, 0, 0});
    const Vec3 target(1, 0, 1);
    const Vec3 screen = camera->WorldToScreenPoint(target);
    const Ray ray = camera->ScreenPointToRay(Vec2(screen.x, screen.y));
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    // This projects the target onto the ray, which gives a distance only because the direction has
    // unit length. The nearest point on the ray must then be the target itself.
    const float along = Vec3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f);
    // The near distance is measured along forward, not along the slanted ray, so the origin's
    // screen depth is compared.
    EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({}, {0, 0, 1}, "first");
    Camera* second = MakeCamera({}, {0, 0, 1}, "second");
    EXPECT_EQ(Camera::main(), first);
    second->isMain = true;
    EXPECT_EQ(Camera::main(), second);
    // A disabled camera is passed over even when tagged, so the choice falls back to the untagged
    // one.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace gy::test
