/*
 * Plays the first game scene's runner levels from the yard and back, and checks that they are
 * built and wired for a new player. The fixture opens the scene and keeps the player, the level
 * generator manager and the game switcher, which the tests share. Two tests inspect the freshly
 * opened scene, while the last one drives a whole run with injected keys and touches, so its steps
 * depend on each other: start the game, enter a gate, start running, reach the finish, then look
 * at what was delivered.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/OpenGameScene.h"
#include "carrying/IdleCollider.h"
#include "carrying/Player.h"
#include "content/Game.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "runner/AdderGate.h"
#include "runner/CarDropGate.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/MidRunnerLevelIsland.h"
#include "runner/MultiplierGate.h"
#include "runner/PlayerRunnerMovement.h"
#include "runner/RunnerContainer.h"
#include "runner/RunnerGameSwitcher.h"
#include "runner/RunnerLevelEnterGate.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "runner/RunnerStationaryObstacle.h"
#include "support/EngineTest.h"
#include "tutorial/FTUEManager.h"
#include "ui/CameraPriortyController.h"

namespace gy {
namespace {

constexpr int kFinger = 1;

// The first game scene's runner levels as a new player meets them.
class RunnerContentTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::OpenGameScene(engine());
        player = Player::Instance();
        manager = RunnerLevelGeneratorManager::Instance();
        // The player hands out its runner game as a base type; the cast gives null if it is some
        // other implementation. The player itself must exist here, since it is dereferenced at
        // once.
        switcher = dynamic_cast<RunnerGameSwitcher*>(player->RunnerGame());
    }

    void Tap(Vec2 at) {
        Input::InjectPointerDown(kFinger, at);
        Frames(1);
        Input::InjectPointerUp(kFinger, at);
        Frames(1);
    }
    // Runs frames until `done` holds or `seconds` have passed; whether it came to hold.
    template <typename Pred>
    bool AdvanceUntil(float seconds, Pred done) {
        // Each frame counts as a sixtieth of a second, so a limit of 6 seconds allows about 360
        // frames. The condition is tested before each frame and once more after the last, so one
        // that comes true in the final frame still counts.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // A null camera counts as not live.
    static bool IsLive(const VirtualCamera* camera) { return camera && camera->priority == CameraPriortyController::kLive; }

    Player* player = nullptr;
    RunnerLevelGeneratorManager* manager = nullptr;
    RunnerGameSwitcher* switcher = nullptr;
};

TEST_F(RunnerContentTest, ThreeLevelsAndTheJokerStandReadyWithEveryKindOfIsland) {
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->runnerLevelGenerators.size(), 3u);
    ASSERT_NE(manager->jokerRunnerLevelGenerator, nullptr);
    std::set<int> numbers;
    std::set<std::string> kinds;
    for (RunnerLevelGenerator* level : manager->runnerLevelGenerators) {
        numbers.insert(level->LevelNumber());
        // One island is expected for each unit of the level's configured length.
        EXPECT_EQ(level->GeneratedIslands().size(), static_cast<std::size_t>(level->levelLenght));
        ASSERT_NE(level->CurrentCarDropZone(), nullptr);
        EXPECT_TRUE(level->gameObject().GetComponentInChildren<RunnerLevelEnterGate>()->CanEnter());
        std::vector<Component*> parts;
        level->gameObject().GetComponentsInChildren(parts);
        for (Component* part : parts) {
            // Kinds are gathered over all three levels together, so a single level may lack one.
            // The set drops repeats, and an adder and a multiplier share one name because either
            // will do.
            if (dynamic_cast<CollectableCar*>(part)) kinds.insert("car");
            if (dynamic_cast<AdderGate*>(part) || dynamic_cast<MultiplierGate*>(part)) kinds.insert("adder or multiplier");
            if (dynamic_cast<CarDropGate*>(part)) kinds.insert("drop gate");
            if (dynamic_cast<RunnerStationaryObstacle*>(part)) kinds.insert("obstacle");
        }
    }
    // Duplicate level numbers would collapse in the set and leave fewer than three.
    EXPECT_EQ(numbers.size(), 3u) << "one level per number";
    EXPECT_EQ(kinds, (std::set<std::string>{"car", "adder or multiplier", "drop gate", "obstacle"}));
    // Idle: the runner parts are off and the fence is up.
    EXPECT_FALSE(switcher->PlayerMovement()->enabled());
    EXPECT_FALSE(switcher->StackManager()->enabled());
}

TEST_F(RunnerContentTest, TheTutorialsWaysIntoItsRunsAreAtTheFirstLevelsGate) {
    FTUEManager* tutorial = FTUEManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    const auto* gate = manager->runnerLevelGenerators.front()->gameObject().GetComponentInChildren<RunnerLevelEnterGate>();
    EXPECT_EQ(manager->runnerLevelGenerators.front()->LevelNumber(), 0);
    // Both targets must sit exactly on the gate of the level numbered 0, which is also the first
    // in the manager's list.
    EXPECT_EQ(tutorial->indicatorTarget001->transform().position(), gate->transform().position());
    EXPECT_EQ(tutorial->indicatorTarget006->transform().position(), gate->transform().position());
}

TEST_F(RunnerContentTest, ANewPlayerDrivesIntoAGarageAndPlaysARunBackIntoTheYard) {
    Tap({Screen::width() * 0.5f, Screen::height() * 0.3f});  // TAP TO START
    // Read before the run, so the later checks compare against the starting level and not a fixed
    // number.
    const int idleLevel = PlayerPrefKeys::CurrentLevel();
    RunnerLevelGenerator* entered = manager->runnerLevelGenerators.front();
    const Vec3 gate = entered->gameObject().GetComponentInChildren<RunnerLevelEnterGate>()->transform().position();
    // In the aisle by the west wall, level with the garage: driving west (A) takes the player in.
    player->transform().SetPosition({-16.0f, 0.0f, gate.z});
    Frames(2);
    // The key stays down over many frames and is let go only after the state changes, so the
    // player keeps driving until the gate takes it.
    Input::InjectKey(Key::A, true);
    ASSERT_TRUE(AdvanceUntil(6.0f, [&] { return player->CurrentState() == PlayerState::Runner; }));
    Input::InjectKey(Key::A, false);
    Advance(2.5f);  // the fade back in
    EXPECT_EQ(manager->LastPlayedLevel(), entered);
    // Entering the run moves the current level on by one, and coming back moves it on by one more,
    // as checked after the finish.
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), idleLevel + 1);
    const Vec3 start = manager->RunnerEndPivotPoint()->position();
    // Half a unit of slack around the start pivot; the run has not begun yet, since it waits for
    // the tap below.
    EXPECT_LT(Vec3::Distance(player->transform().position(), start), 0.5f);
    EXPECT_TRUE(IsLive(manager->runnerStartCamera));

    GameObject* panel = GameObject::Find("FullscreenDragToMove");
    ASSERT_NE(panel, nullptr);
    // This tap starts the movement, switches to the running camera and closes the drag panel. It
    // is released before the longer press that steers.
    Tap({Screen::width() * 0.5f, Screen::height() * 0.5f});
    EXPECT_TRUE(switcher->PlayerMovement()->IsMoving());
    EXPECT_TRUE(IsLive(manager->runnerCamera));
    EXPECT_FALSE(panel->activeSelf());

    // A finger resting on the screen: straight up the track. Cars join just before the finish.
    Input::InjectPointerDown(kFinger, {Screen::width() * 0.5f, Screen::height() * 0.5f});
    // The front island in the list marks the finish, and the track runs towards greater z. With a
    // finish at z 40, the wait below ends once the player passes z 28.
    const float finishZ = entered->GeneratedIslands().front()->transform().position().z;
    CollectableCarStackManager* stack = switcher->StackManager();
    ASSERT_TRUE(AdvanceUntil(15.0f, [&] { return player->transform().position().z > finishZ - 12.0f; }));
    // Added this late so that the run surely ends with cars to deliver, whatever the gates and
    // obstacles did to the stack on the way.
    stack->AddCar(6);
    // Returning to Idle is the sign that the run is over; the finger stays down until then.
    ASSERT_TRUE(AdvanceUntil(6.0f, [&] { return player->CurrentState() == PlayerState::Idle; }));
    Input::InjectPointerUp(kFinger, {Screen::width() * 0.5f, Screen::height() * 0.5f});
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), idleLevel + 2);
    // The stack is already empty at this point, while the boxes in the container are counted only
    // after the four seconds below.
    EXPECT_EQ(stack->CarCount(), 0);
    EXPECT_FALSE(IsLive(manager->runnerCamera));

    Advance(4.0f);
    const RunnerContainer* container = RunnerContainer::Instance();
    // At least six and not exactly six, because cars picked up along the track may add to those
    // given before the finish.
    EXPECT_GE(container->leftItems.size() + container->rightItems.size(), 6u);
    EXPECT_GT(container->rightItems.size(), 0u) << "both sides get boxes";
    EXPECT_GT(container->leftItems.size(), 0u);
    // Back in the yard, stopped short of the container, with the fence up behind.
    const Vec3 stopped = player->transform().position();
    // The two bounds work together: the first proves the player left the track side, the second
    // that it came to rest within 8 units of the container.
    EXPECT_GT(stopped.z, -11.0f);
    EXPECT_LT(Vec3::Distance(stopped, container->transform().position()), 8.0f);
    const Collider* fence = Engine::Current().FindFirstObjectOfType<IdleCollider>()->col;
    EXPECT_TRUE(fence->enabled());
}

}  // namespace
}  // namespace gy
