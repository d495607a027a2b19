#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"
#include "ui/BillboardUI.h"

namespace gy {
namespace {

// A label on a post, and the main camera looking down at the yard from one side.
class BillboardUITest : public test::EngineTest {
protected:
    BillboardUITest() {
        auto* cameraObject = GameObject::Create("Main Camera");
        cameraObject->AddComponent<Camera>()->isMain = true;
        camera = &cameraObject->transform();
        camera->SetPositionAndRotation({0, 10, -10}, Quat::Euler({45, 20, 0}));
        post = &GameObject::Create("Post")->transform();
        label = &GameObject::Create("Label", post)->transform();
        label->SetLocalPosition({0, 2, 0});
        label->gameObject().AddComponent<BillboardUI>();
    }
    void ExpectFacingTheCamera(const char* when) {
        EXPECT_NEAR(Vec3::Distance(label->forward(), camera->forward()), 0.0f, 1e-4f) << when;
        EXPECT_NEAR(Vec3::Distance(label->up(), camera->up()), 0.0f, 1e-4f) << when;
    }
    Transform* camera;
    Transform* post;
    Transform* label;
};

// However the label or the camera was moved or turned, the next frame faces it the camera's way again.
TEST_F(BillboardUITest, FacesTheWayTheCameraLooksAfterEveryKindOfMove) {
    Frames(1);
    ExpectFacingTheCamera("at the start");
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the camera slid", [this] { camera->SetPosition(camera->position() + Vec3{3, 0, 1}); }},
        {"the camera turned", [this] { camera->SetRotation(Quat::Euler({30, -40, 0})); }},
        {"its post turned", [this] { post->SetRotation(Quat::Euler({0, 90, 0})); }},
        {"its post moved", [this] { post->SetPosition({4, 0, 4}); }},
        {"turned by hand", [this] { label->SetLocalRotation(Quat::Euler({0, 10, 80})); }},
        {"nothing", [] {}},
    };
    for (const Case& c : cases) {
        c.change();
        Frames(1);
        ExpectFacingTheCamera(c.name);
    }
}

}  // namespace
}  // namespace gy
