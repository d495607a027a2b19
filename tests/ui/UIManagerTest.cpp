/*
 * Drives the in-game HUD through its UIManager: starting a level, ending it by success or failure,
 * playing queued prompts, and entering the runner mode. The fixture builds the panels by name and
 * counts the static LevelManager events, so a test can compare what is shown with what was
 * announced. A level ends once per scene through SuccessGame or FailGame, whereas LevelComplete
 * and LevelStart on the manager forward their event each time.
 */
#include <string>
#include <vector>

#include "HudTest.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "ui/IRunnerEntry.h"
#include "ui/InGameUI.h"
#include "ui/UIManager.h"

namespace gy {
namespace {

// The HUD as a level scene holds it, with the parts InGameUI finds by name.
class UIManagerTest : public test::HudTest {
protected:
    // The flag and the level number are set before the HUD is built, as its caption is made from
    // the saved level. The frame runs only once all parts are in place.
    UIManagerTest() {
        LevelManager::IsLevelPlaying = false;
        PlayerPrefKeys::SetCurrentLevel(3);
        RectTransform* systems = Rect("UISystems", root());
        manager = systems->gameObject().AddComponent<UIManager>();
        RectTransform* hudRoot = Rect("InGameUI", systems);
        hud = hudRoot->gameObject().AddComponent<InGameUI>();
        TextUnder(Rect("LevelBar", hudRoot), "Caption");
        tapToStart = &Rect("FullscreenTapToStart", hudRoot)->gameObject();
        ButtonUnder(Rect("FullscreenFail", hudRoot), "Retry");
        ButtonUnder(Rect("FullscreenSuccess", hudRoot), "Continue");
        RectTransform* drag = Rect("FullscreenDragToMove", hudRoot);
        ImageOn(drag, Color::clear());
        drag->gameObject().SetActive(false);
        RectTransform* stick = Rect("Variable Joystick", hudRoot, {0, 0}, {1, 0.5f});
        ImageOn(stick, Color::clear());
        joystick = stick->gameObject().AddComponent<Joystick>();
        Frames(1);
    }

    // Reads the part's own active flag, not that of its parents. The name must exist below the
    // HUD, since the search result is used without a check.
    bool Shown(const char* part) const { return hud->transform().FindDeep(part)->gameObject().activeSelf(); }

    UIManager* manager;
    InGameUI* hud;
    GameObject* tapToStart;
    Joystick* joystick;
    int completes = 0, fails = 0, starts = 0;
    // Declared after the counters, so these connections are destroyed before the counters their
    // callbacks increase.
    ScopedConnection<> onComplete{LevelManager::LevelComplete, [this] { ++completes; }};
    ScopedConnection<> onFail{LevelManager::LevelFail, [this] { ++fails; }};
    ScopedConnection<> onStart{LevelManager::LevelStart, [this] { ++starts; }};
};

TEST_F(UIManagerTest, HudStartsWaitingForTheFirstTouchWithTheLevelCaption) {
    EXPECT_EQ(hud->levelText->text, "LEVEL 3");
    EXPECT_TRUE(tapToStart->activeSelf());
    EXPECT_FALSE(Shown("FullscreenSuccess"));
    EXPECT_FALSE(Shown("FullscreenFail"));
    EXPECT_EQ(manager->InGameUI(), hud);
}

TEST_F(UIManagerTest, SuccessAndFailEndTheLevelOnlyOnce) {
    // The first call moves the saved level from 3 to 4. The next two must change nothing, so the
    // level stays at 4 and is not moved on to 5.
    manager->SuccessGame();
    EXPECT_TRUE(Shown("FullscreenSuccess")) << "no prompt registered: the panel opens in the same frame";
    manager->SuccessGame();
    manager->FailGame();
    Frames(2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_FALSE(Shown("FullscreenFail"));
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 4);
}

TEST_F(UIManagerTest, FailAfterFailStillReportsOnceAndSkipsThePrompts) {
    bool promptPlayed = false;
    // The prompt only sets a flag, so the flag staying false proves that the fail path never
    // started it.
    manager->PromptList.AddListener([&promptPlayed]() -> Routine {
        promptPlayed = true;
        co_return;
    }, 1);
    manager->FailGame();
    manager->FailGame();
    Frames(2);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(Shown("FullscreenFail"));
    EXPECT_FALSE(promptPlayed);
}

// The name is taken by value because the coroutine goes on after the caller's temporary string is
// gone; a reference would dangle after the wait. The vector is held by pointer and must outlive
// the routine.
Routine Prompt(std::vector<std::string>* played, std::string name) {
    played->push_back(name + " begins");
    co_await Wait{0.1f};
    played->push_back(name + " ends");
}

TEST_F(UIManagerTest, PromptsPlayOneAfterAnotherByOrderBeforeTheSuccessPanel) {
    std::vector<std::string> played;
    // Lower order numbers play first and equal ones keep the order they were added in, so the
    // prompt added last, with order 0, leads. Three waits of 0.1 s take about 0.3 s: at 0.25 s the
    // third is still running, and at 0.45 s all are done.
    manager->PromptList.AddListener([&] { return Prompt(&played, "first 1"); }, 1);
    manager->PromptList.AddListener([&] { return Prompt(&played, "second 1"); }, 1);
    manager->PromptList.AddListener([&] { return Prompt(&played, "0"); }, 0);
    manager->SuccessGame();
    Advance(0.25f);
    EXPECT_FALSE(Shown("FullscreenSuccess")) << "the last prompt is still playing";
    Advance(0.2f);
    EXPECT_TRUE(Shown("FullscreenSuccess"));
    EXPECT_EQ(played, (std::vector<std::string>{"0 begins", "0 ends", "first 1 begins", "first 1 ends",
                                                "second 1 begins", "second 1 ends"}));
    // Played prompts leave the list, so they cannot run again at a later success.
    EXPECT_TRUE(manager->PromptList.IsNull());
}

TEST_F(UIManagerTest, MissingPanelsSayWhichAndYieldNothing) {
    // The fixture creates a joystick but none of the other three parts, so each of those getters
    // has to return null and log its own message.
    LogCapture log;
    EXPECT_EQ(manager->UpgradeUI(), nullptr);
    EXPECT_EQ(manager->StoreSystem(), nullptr);
    EXPECT_EQ(manager->CurrencyUI(), nullptr);
    EXPECT_EQ(manager->Joystick(), joystick);
    EXPECT_TRUE(log.Contains("UpgradeUI missing !"));
    EXPECT_TRUE(log.Contains("StoreSystem missing !"));
    EXPECT_TRUE(log.Contains("CurrencyUI missing !"));
}

TEST_F(UIManagerTest, OnlyTheFirstJoystickTouchStartsTheLevel) {
    // Counts the HUD's own event, while starts counts the static one; both must fire on the first
    // touch only.
    int raised = 0;
    hud->OnLevelStart.Add([&raised] { ++raised; });
    const Vec2 stick = ScreenCentre(joystick->transform());
    Tap(stick);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(tapToStart->activeSelf());
    EXPECT_TRUE(LevelManager::IsLevelPlaying);
    Tap(stick);
    Tap(stick);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(raised, 1);
}

// The runner as the drag-to-move panel sees it; the real one lives in the runner mode.
class FakeRunner : public Component, public IRunnerEntry {
public:
    bool IsRunnerState() const override { return inRunner; }
    void AssignRunnerCamera() override { ++cameraSwitches; }
    void StartRun() override { ++runs; }
    bool inRunner = false;
    int cameraSwitches = 0, runs = 0;
};

TEST_F(UIManagerTest, DragToMoveStartsTheRunOnlyInTheRunnerState) {
    // No line here hands the runner to the HUD, so the code under test has to find it in the scene
    // by itself.
    auto* runner = GameObject::Create("Runner")->AddComponent<FakeRunner>();
    manager->RunnerGame();
    ASSERT_TRUE(Shown("FullscreenDragToMove"));
    // Three quarters of the screen height lies outside the joystick, whose rectangle is built with
    // 0.5 as its upper limit, so the tap is not taken by the stick.
    const Vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.75f};

    Tap(centre);
    EXPECT_EQ(runner->runs, 0) << "the player is still idle";
    EXPECT_TRUE(Shown("FullscreenDragToMove"));

    runner->inRunner = true;
    Tap(centre);
    EXPECT_EQ(runner->cameraSwitches, 1);
    EXPECT_EQ(runner->runs, 1);
    EXPECT_FALSE(Shown("FullscreenDragToMove"));
}

TEST_F(UIManagerTest, RunnerEntryAndExitRepeatWithoutEndingTheScene) {
    // Each round forwards one completion and one start, giving 2 and 2. The third completion can
    // only come through if no round marked the level as ended, because SuccessGame does nothing
    // after an end.
    for (int i = 0; i < 2; ++i) {
        manager->LevelComplete();
        manager->RunnerGame();
        manager->LevelStart();
    }
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(starts, 2);
    manager->SuccessGame();
    EXPECT_EQ(completes, 3) << "forwarding never marks the level as ended";
}

}  // namespace
}  // namespace gy
