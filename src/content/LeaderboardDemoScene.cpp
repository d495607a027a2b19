/*
 * Registers a scene that builds the HUD, a camera with light and a walled floor, then keeps
 * reopening the leaderboard through a coroutine.
 */
#include "content/LeaderboardDemoScene.h"

#include "content/HudBuilder.h"
#include "content/WorldKit.h"
#include "leaderboard/LeaderboardUI.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace gy {

namespace {

// Opens the board, and opens it again a moment after it is left.
class LeaderboardDemo : public Component {
public:
    LeaderboardUI* prompt = nullptr;
    void Start() override { StartCoroutine(KeepShowing()); }

private:
    Routine KeepShowing() {
        // Each pass waits 0.3 s, opens the prompt unless it is already showing, and then sleeps
        // until it has been left. With no prompt the loop ends at once.
        while (prompt) {
            co_await Wait(0.3f);
            if (!prompt->IsShowing()) prompt->Open();
            co_await Until([this] { return !prompt->IsShowing(); });
        }
    }
};

void BuildLeaderboardDemo(Scene&) {
    BuildHud();
    world_kit::BuildCameraAndLight(Color::Hex(0x8CC8E8));
    world_kit::BuildWalledFloor(20.0f, 30.0f);
    // BuildHud has to run first, since the prompt is searched for among the objects that already
    // exist.
    GameObject::Create("LeaderboardDemo")->AddComponent<LeaderboardDemo>()->prompt =
        Engine::Current().FindFirstObjectOfType<LeaderboardUI>();
}

}  // namespace

void RegisterLeaderboardDemoScene(SceneManager& scenes) {
    scenes.Register("LeaderboardDemoScene", BuildLeaderboardDemo);
}

}  // namespace gy
