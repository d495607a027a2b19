#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "frame/GameManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SavePaths.h"
#include "platform/storage/SettingsStore.h"
#include "services/AnalyticsManager.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace gy {
namespace {

// Start-up as the app runs it: a save left in a run (level 2) resumes in the idle level after it.
class BootScenarioTest : public test::EngineTest {
protected:
    BootScenarioTest()
        : store(SettingsStore::Open(dir / "save.db")),
          analytics(SiblingPath(dir / "save.db", "events.jsonl")) {
        PlayerPrefs::Use(store.get());
        Analytics::Use(&analytics);
        RegisterGame(engine());
    }
    ~BootScenarioTest() override {
        Analytics::Use(nullptr);
        PlayerPrefs::Use(nullptr);
    }
    test::TempDir dir;
    std::unique_ptr<SettingsStore> store;
    LocalAnalytics analytics;
};

TEST_F(BootScenarioTest, ASaveLeftInARunOpensTheNextIdleLevel) {
    store->SetInt("ReachedLevel", 2);
    store->SetInt("CurrentLevel", 2);
    const std::string first = FirstSceneName();
    ASSERT_EQ(first, "SplashScene");
    LogCapture log;
    engine().sceneManager().LoadScene(first);
    Advance(5.0f);

    EXPECT_EQ(store->GetInt("ReachedLevel"), 3);
    EXPECT_EQ(store->GetInt("CurrentLevel"), 3);
    // Level 3 with one tutorial scene is the second game scene.
    ASSERT_EQ(engine().sceneManager().sceneCount(), 1);
    EXPECT_EQ(engine().sceneManager().GetActiveScene()->name(), "GameScene2");
    EXPECT_EQ(engine().sceneManager().GetSceneByName("SplashScene"), nullptr);
    EXPECT_EQ(log.Count("-----> ReachedLevel Set :  3"), 1);
    EXPECT_EQ(log.Count("-----> CurrentLevel Set :  3"), 1);
    for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;

    // The first scene's managers live on into the level.
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_NE(engine().FindFirstObjectOfType<AnalyticsManager>(), nullptr);
}

TEST_F(BootScenarioTest, AFreshInstallOpensTheTutorial) {
    engine().sceneManager().LoadScene(FirstSceneName());
    Advance(5.0f);
    EXPECT_EQ(engine().sceneManager().GetActiveScene()->name(), "TutorialScene1");
    // Nothing is saved but the journey's first step, which begins at launch.
    ASSERT_EQ(store->AllEntries().size(), 1u);
    EXPECT_EQ(store->GetString("User_Journey-Latest_Report"), "Journey_1_Started");
}

}  // namespace
}  // namespace gy
