#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// Numbers start at 1, so Scenes("Game", 2) holds Game1 and Game2; a count of 0 gives an empty
// list.
std::vector<SceneReference> Scenes(const std::string& stem, int count) {
    std::vector<SceneReference> list;
    for (int i = 1; i <= count; ++i) list.emplace_back("Scenes/" + stem + std::to_string(i) + ".scene");
    return list;
}

TEST(LevelSceneTest, TutorialsFirstThenGameScenesInACycle) {
    struct Case {
        int tutorials;
        int games;
        int level;
        const char* expected;
    };
    // Levels count from 1 and use up the tutorials first. With 3 tutorials and 4 games, level 8 is
    // the fifth game level, one past the end, so it wraps to Game1. Tutorials are not repeated.
    const Case cases[] = {
        {3, 4, 1, "Tutorial1"}, {3, 4, 3, "Tutorial3"}, {3, 4, 4, "Game1"}, {3, 4, 7, "Game4"},
        {3, 4, 8, "Game1"},     {0, 4, 1, "Game1"},     {2, 3, 6, "Game1"}, {0, 1, 50, "Game1"},
    };
    for (const Case& c : cases) {
        SceneLoadSettingsSO settings;
        settings.tutorialScenes = Scenes("Tutorial", c.tutorials);
        settings.gameSceneList = Scenes("Game", c.games);
        const SceneReference* scene = settings.LevelScene(c.level);
        ASSERT_NE(scene, nullptr) << "level " << c.level;
        EXPECT_EQ(scene->Name(), c.expected) << c.tutorials << " tutorials, " << c.games << " games, level " << c.level;
    }
}

TEST(LevelSceneTest, LevelsTheListsCannotServeGiveNothingWithAnError) {
    SceneLoadSettingsSO settings;
    settings.tutorialScenes = Scenes("Tutorial", 2);
    LogCapture log;
    EXPECT_NE(settings.LevelScene(2), nullptr);
    EXPECT_EQ(settings.LevelScene(3), nullptr);  // past the tutorials with no game scene
    EXPECT_EQ(settings.LevelScene(0), nullptr);  // a corrupted save
    // Level 2 was served without an error, so the two lines belong to levels 3 and 0.
    EXPECT_EQ(log.Count("No scene for level"), 2);
}

class GameManagerTest : public test::EngineTest {
protected:
    GameManagerTest() {
        // Besides the scenes the manager loads, the list has two near misses of "GameScene" for
        // the name test. Each scene builds a root object named after itself, by which a test can
        // find it.
        for (const char* name : {"SplashScene", "LoadingScene", "TutorialScene1", "GameScene1", "GameScene2",
                                 "GameScene3", "LevelSelectScene", "xGameScene2y", "gamescene"}) {
            engine().sceneManager().Register(name, [](Scene& s) { GameObject::Create(s.name() + " Root"); });
        }
        // Records the order in which scenes finish loading.
        engine().sceneManager().sceneLoaded.Add([this](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    ~GameManagerTest() override {
        // The event is static, and a handler left on it would refer to a local of a finished test.
        GameManager::OnGameSceneLoaded.Clear();
        PlayerPrefs::Use(nullptr);
    }
    GameManager* manager;
    std::vector<std::string> loaded;
};

TEST_F(GameManagerTest, PersistsRunsAtSixtyAndReadsTheSceneSettingsAsset) {
    EXPECT_EQ(engine().targetFrameRate, 60);
    // Living in the persistent scene is what keeps the manager alive when another scene is loaded.
    EXPECT_EQ(&manager->gameObject().scene(), &engine().sceneManager().persistentScene());
    ASSERT_NE(manager->sceneLoadSettingsSo, nullptr);
    EXPECT_EQ(manager->sceneLoadSettingsSo->splashScene.Name(), "SplashScene");
    EXPECT_EQ(GameManager::Instance(), manager);
}

TEST_F(GameManagerTest, LoadsTheLevelSceneAndSurvivesIt) {
    manager->LoadLevelSceneByLevelNo(3, false);
    // The level number is saved at once, before the scene has had time to load.
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 3);
    Advance(0.5f);
    // The scene follows from the lists in the settings asset: level 3 giving GameScene2 fits one
    // tutorial ahead of the game scenes. Changing those lists changes this expectation.
    EXPECT_EQ(loaded, (std::vector<std::string>{"GameScene2"}));
    EXPECT_EQ(GameManager::Instance(), manager);
}

TEST_F(GameManagerTest, TheLoadingSceneShowsFirstAndIsGoneOnceTheTargetIsIn) {
    manager->LoadLevelSelectScene(true);
    Advance(0.5f);
    // Passing true puts the loading scene in front; with false, as in the test above, the target
    // is loaded alone.
    EXPECT_EQ(loaded, (std::vector<std::string>{"LoadingScene", "LevelSelectScene"}));
    EXPECT_EQ(engine().sceneManager().GetSceneByName("LoadingScene"), nullptr);
    EXPECT_NE(GameObject::Find("LevelSelectScene Root"), nullptr);
}

TEST_F(GameManagerTest, GameSceneNotificationNeedsTheExactCaseInTheName) {
    int raised = 0;
    GameManager::OnGameSceneLoaded.Add([&] { ++raised; });
    struct Case {
        const char* scene;
        int expected;
    };
    // The name has to contain "GameScene" with that case, at any position: "xGameScene2y" matches,
    // "gamescene" does not.
    for (const Case c : {Case{"xGameScene2y", 1}, Case{"gamescene", 0}, Case{"LevelSelectScene", 0}}) {
        // The handler stays connected for the whole loop, so the count starts again for each
        // scene.
        raised = 0;
        engine().sceneManager().LoadScene(c.scene);
        Frames(1);
        EXPECT_EQ(raised, c.expected) << c.scene;
    }
}

class LevelManagerTest : public ::testing::Test {
protected:
    ~LevelManagerTest() override {
        LevelManager::OnLevelCompleteReport.Clear();
        LevelManager::LevelComplete.Clear();
        PlayerPrefs::Use(nullptr);
        LevelManager::IsLevelPlaying = false;
    }
};

TEST_F(LevelManagerTest, CompletionMovesReachedLevelOnlyFromTheFurthestLevel) {
    struct Case {
        int current;
        int reached;
        int expectedCurrent;
        int expectedReached;
    };
    // Replaying level 3 with 5 reached moves the current level to 4 and leaves 5 alone. Completing
    // level 5, the furthest, moves both to 6.
    for (const Case c : {Case{3, 5, 4, 5}, Case{5, 5, 6, 6}, Case{1, 1, 2, 2}}) {
        PlayerPrefs::SetInt("CurrentLevel", c.current);
        PlayerPrefs::SetInt("ReachedLevel", c.reached);
        int reported = 0;
        auto connection = LevelManager::OnLevelCompleteReport.Add([&](int level, std::optional<int>) { reported = level; });
        LevelManager::InitLevelComplete();
        // Removed in each round because the handler refers to a local of the loop body.
        LevelManager::OnLevelCompleteReport.Remove(connection);
        // The report carries the level just completed, not the one that follows it.
        EXPECT_EQ(reported, c.current);
        EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), c.expectedCurrent) << "completing " << c.current;
        EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), c.expectedReached) << "completing " << c.current;
    }
}

TEST_F(LevelManagerTest, StartAndFailReportReachedLevelAndTogglePlaying) {
    // The two numbers differ on purpose, so the reports show that the reached level, 7, is the one
    // they carry.
    PlayerPrefs::SetInt("ReachedLevel", 7);
    PlayerPrefs::SetInt("CurrentLevel", 4);
    std::vector<std::string> order;
    ScopedConnection<int> start(LevelManager::OnLevelStartReport, [&](int level) { order.push_back("report " + std::to_string(level)); });
    ScopedConnection<> started(LevelManager::LevelStart, [&] { order.push_back("start"); });
    ScopedConnection<int, std::optional<int>> fail(LevelManager::OnLevelFailReport, [&](int level, std::optional<int> score) {
        // A missing score would show up in the log as -1.
        order.push_back("fail " + std::to_string(level) + " " + std::to_string(score.value_or(-1)));
    });
    LogCapture log;
    LevelManager::StartLevel();
    EXPECT_TRUE(LevelManager::IsLevelPlaying);
    EXPECT_TRUE(log.Contains("Level Start 7"));
    LevelManager::InitLevelFail(12);
    EXPECT_FALSE(LevelManager::IsLevelPlaying);
    // The start report goes out before LevelStart, so reporting listeners run ahead of the level's
    // own.
    EXPECT_EQ(order, (std::vector<std::string>{"report 7", "start", "fail 7 12"}));
}

}  // namespace
}  // namespace gy
