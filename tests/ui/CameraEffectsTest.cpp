/*
 * Checks the camera shake's strength and frequency over time, and which virtual camera has the
 * view as cameras are assigned and released. A shake drives the gains of the noise component on
 * the same object, so the tests read those gains at chosen moments and count completions through
 * the shake's event. The view tests run a frame after each change, because the brain picks its
 * live camera during a frame.
 */
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraNoise.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"
#include "ui/CameraPriortyController.h"
#include "ui/CameraShake.h"

namespace gy {
namespace {

class CameraEffectsTest : public test::EngineTest {
protected:
    CameraEffectsTest() {
        GameObject::Create("Main Camera")->AddComponent<Camera>()->isMain = true;
        GameObject* player = GameObject::Create("PlayerCam");
        playerCam = player->AddComponent<VirtualCamera>();
        player->AddComponent<CameraNoise>();
        // Added after the noise, because `perlin` is read from it a few lines below and must
        // already point to that component.
        shake = player->AddComponent<CameraShake>();
        shake->OnComplete.Add([this] { ++completed; });
        noise = shake->perlin;
    }
    VirtualCamera* playerCam;
    CameraShake* shake;
    CameraNoise* noise;
    int completed = 0;
};

TEST_F(CameraEffectsTest, SmoothShakeFadesToNothingThenRestoresTheFrequency) {
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(noise->amplitudeGain, 0.0f) << "still until shaken";
    shake->Shake(2.25f, 3.0f, 0.75f, true);
    EXPECT_EQ(noise->frequencyGain, 3.0f);
    Advance(0.375f);
    // Half of the 0.75 s has passed, so about half of 2.25 is left, 1.125. The tolerance allows
    // for the fade moving in whole frames.
    EXPECT_NEAR(noise->amplitudeGain, 2.25f * 0.5f, 0.1f) << "a linear fade";
    EXPECT_EQ(noise->frequencyGain, 3.0f);
    // 0.775 s in all, just past the end of the fade.
    Advance(0.4f);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    // The frequency is restored a little later than the strength reaches 0, hence the extra frames
    // before it is checked.
    Frames(2);
    EXPECT_EQ(noise->frequencyGain, 1.0f) << "once the faded shake has ended";
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraEffectsTest, ASecondShakeReplacesTheFirstAndLastsItsOwnDuration) {
    shake->Shake(2.25f, 0.75f, true);
    Advance(0.375f);
    shake->Shake(1.75f, 0.75f, true);
    // The first shake began 0.875 s ago and would be over; the second is 0.5 s into its 0.75 s and
    // has about a third of its strength left.
    Advance(0.5f);
    EXPECT_GT(noise->amplitudeGain, 0.0f) << "the first shake would have ended by now";
    EXPECT_EQ(completed, 0);
    // 0.8 s into the second shake, past its end. One completion for two shakes shows that the
    // first ended silently.
    Advance(0.3f);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    Frames(2);
    EXPECT_EQ(completed, 1) << "the replaced shake never completes";
}

TEST_F(CameraEffectsTest, HardShakeKeepsFullStrengthUntilItsEnd) {
    shake->Shake(1.75f, 0.5f, false);
    // 0.45 s is inside the 0.5 s shake and 0.55 s is past it; with no fade, the strength goes from
    // 1.75 straight to 0.
    Advance(0.45f);
    EXPECT_EQ(noise->amplitudeGain, 1.75f);
    Advance(0.1f);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(CameraEffectsTest, AssigningAndReleasingACameraHandsTheViewBack) {
    auto* controller = GameObject::Create("Cameras")->AddComponent<CameraPriortyController>();
    controller->playerCam = playerCam;
    auto* runnerCam = GameObject::Create("RunnerCam")->AddComponent<VirtualCamera>();
    CameraBrain& brain = engine().System<CameraBrain>();
    Frames(1);
    ASSERT_EQ(brain.liveCamera(), runnerCam) << "equal priorities: the later enabled one";

    // Releasing works even for a camera that was never assigned: the player's camera takes the
    // view from the one that won by being enabled later.
    CameraPriortyController::Instance()->ReleaseNewCamera(runnerCam);
    Frames(1);
    EXPECT_EQ(brain.liveCamera(), playerCam);
    CameraPriortyController::Instance()->AssingNewCamera(runnerCam);
    Frames(1);
    EXPECT_EQ(brain.liveCamera(), runnerCam);
    CameraPriortyController::Instance()->ReleaseNewCamera(runnerCam);
    Frames(1);
    EXPECT_EQ(brain.liveCamera(), playerCam);
    // The priorities settle at fixed values after a release instead of creeping up with each
    // hand-over.
    EXPECT_EQ(playerCam->priority, 12);
    EXPECT_EQ(runnerCam->priority, 10);
}

}  // namespace
}  // namespace gy
