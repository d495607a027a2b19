/*
 * Checks how virtual cameras steer the one real Camera in the scene. The live virtual camera is
 * chosen by priority, and the real camera goes to it at once or by a half-second blend, with any
 * noise on the same object added on top. Tests change priorities, targets or noise gains and then
 * run frames, because the real camera catches up when a frame runs. One frame is a sixtieth of a
 * second.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraNoise.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy::test {
namespace {

class VirtualCameraTest : public EngineTest {
protected:
    VirtualCameraTest() { camera = GameObject::Create("Main Camera")->AddComponent<Camera>(); }

    VirtualCamera* MakeVirtual(const char* name, Vec3 position, int priority) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* vcam = go->AddComponent<VirtualCamera>();
        vcam->priority = priority;
        return vcam;
    }
    Vec3 cameraPosition() const { return camera->transform().position(); }

    Camera* camera;
};

TEST_F(VirtualCameraTest, TheHighestPriorityIsLiveAndAChangeBlendsEasedOverHalfASecond) {
    VirtualCamera* player = MakeVirtual("player", {0, 10, -10}, 10);
    VirtualCamera* runner = MakeVirtual("runner", {20, 10, -10}, 5);
    Frames(1);
    EXPECT_EQ(engine().System<CameraBrain>().liveCamera(), player);
    EXPECT_EQ(cameraPosition(), Vec3(0, 10, -10)) << "the first live camera is a cut";

    runner->priority = 12;
    Frames(6);  // 0.1 s of 0.5: eased in, so behind where a linear blend would be (a fifth of the way)
    EXPECT_EQ(engine().System<CameraBrain>().liveCamera(), runner);
    EXPECT_GT(cameraPosition().x, 0.0f);
    // A linear blend would have covered a fifth of the 20 units, which is 4; the limit is 60
    // percent of that, 2.4, so a blend without easing fails.
    EXPECT_LT(cameraPosition().x, 20.0f * 0.2f * 0.6f);
    Frames(9);  // 0.25 s: half way
    // Fifteen frames in, an ease that is symmetrical about its middle has covered half of the 20
    // units.
    EXPECT_NEAR(cameraPosition().x, 10.0f, 0.05f);
    Frames(15);
    EXPECT_EQ(cameraPosition(), Vec3(20, 10, -10));
    EXPECT_FALSE(engine().System<CameraBrain>().isBlending());

    // Releasing the runner camera gives the player camera back, again blended.
    runner->priority = 10;
    player->priority = 12;
    Frames(15);
    EXPECT_NEAR(cameraPosition().x, 10.0f, 0.05f);
    Frames(15);
    EXPECT_EQ(cameraPosition(), Vec3(0, 10, -10));
}

TEST_F(VirtualCameraTest, DisabledCamerasDoNotCompeteAndTiesGoToTheLatestEnabled) {
    VirtualCamera* a = MakeVirtual("a", {1, 0, 0}, 10);
    VirtualCamera* b = MakeVirtual("b", {2, 0, 0}, 10);
    Frames(1);
    // Both have priority 10 and b was added last, so it wins the tie.
    EXPECT_EQ(engine().System<CameraBrain>().liveCamera(), b);
    b->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(engine().System<CameraBrain>().liveCamera(), a);
    b->SetEnabled(true);
    a->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(engine().System<CameraBrain>().liveCamera(), b);
}

TEST_F(VirtualCameraTest, FollowKeepsTheOffsetAndLookAtAimsAtTheTarget) {
    GameObject* player = GameObject::Create("player");
    VirtualCamera* vcam = MakeVirtual("follow", {}, 10);
    vcam->follow = &player->transform();
    vcam->lookAt = &player->transform();
    // Added to the target's position: (5, 0, 3) plus (0, 8, -6) gives the (5, 8, -3) expected
    // below.
    vcam->followOffset = {0, 8, -6};
    player->transform().SetPosition({5, 0, 3});
    Frames(1);
    EXPECT_EQ(cameraPosition(), Vec3(5, 8, -3));
    const Vec3 toPlayer = (Vec3(5, 0, 3) - cameraPosition()).normalized();
    // Both vectors have length one, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(Vec3::Dot(camera->transform().forward(), toPlayer), 1.0f, 1e-4f);

    Destroy(player);
    Frames(2);  // a destroyed target leaves the camera where it was
    EXPECT_EQ(cameraPosition(), Vec3(5, 8, -3));
}

TEST_F(VirtualCameraTest, NoiseShakesTheLiveCameraOnlyWhileItsAmplitudeGainIsAboveZero) {
    VirtualCamera* vcam = MakeVirtual("shaky", {0, 5, -5}, 10);
    auto* noise = vcam->gameObject().AddComponent<CameraNoise>();
    noise->amplitudeGain = 0.0f;
    Frames(10);
    EXPECT_EQ(cameraPosition(), Vec3(0, 5, -5));

    noise->amplitudeGain = 2.25f;
    float furthest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const float away = Vec3::Distance(cameraPosition(), {0, 5, -5});
        EXPECT_LT(away, 2.25f * 0.05f * 2.0f) << "bounded by the profile";
        // Noise may pass close to the resting position in a single frame, so the largest distance
        // over 30 frames decides whether the camera moved at all. The upper limit, 2.25 * 0.05 * 2
        // = 0.225, is checked on every frame.
        furthest = std::max(furthest, away);
    }
    EXPECT_GT(furthest, 0.01f);

    noise->amplitudeGain = 0.0f;
    Frames(1);
    // An exact return shows that the shake is an offset from the resting position and leaves no
    // drift behind.
    EXPECT_EQ(cameraPosition(), Vec3(0, 5, -5));
}

TEST_F(VirtualCameraTest, TheNoiseOnTheObjectShakesWhicheverCameOnFirstAndStopsWhenDestroyed) {
    GameObject* go = GameObject::Create("shaky");
    go->transform().SetPosition({0, 5, -5});
    auto* first = go->AddComponent<CameraNoise>();  // before the camera this time
    first->amplitudeGain = 2.0f;
    go->AddComponent<VirtualCamera>();
    Frames(3);
    EXPECT_NE(cameraPosition(), Vec3(0, 5, -5));

    Destroy(first);
    Frames(1);
    EXPECT_EQ(cameraPosition(), Vec3(0, 5, -5)) << "gone with its last frame";
    go->AddComponent<CameraNoise>()->amplitudeGain = 2.0f;
    Frames(3);
    EXPECT_NE(cameraPosition(), Vec3(0, 5, -5)) << "a new one takes its place";
}

}  // namespace
}  // namespace gy::test
