/*
 * Tests the analytics manager in two roles: holding back the first level scene until the client is
 * ready, and passing level events on to it. The client writes each event as a line of JSON into a
 * temporary folder, and Events reads that file back. Install has to come before the manager is
 * created. The boot tests register level scenes that only note the time at which they were opened.
 */
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace gy {
namespace {

class AnalyticsManagerTest : public test::EngineTest {
protected:
    AnalyticsManagerTest() { PlayerPrefs::Use(nullptr); }
    ~AnalyticsManagerTest() override {
        // The destructor's body runs before the members are destroyed, so the client is
        // uninstalled while it still exists.
        Analytics::Use(nullptr);
        PlayerPrefs::Use(nullptr);
    }
    void Install(float readyDelay) {
        analytics = std::make_unique<LocalAnalytics>(dir / "events.jsonl", readyDelay);
        Analytics::Use(analytics.get());
    }
    // A file that was never written reads as an empty list, which is what a test expecting no
    // events needs. A malformed line makes the parser throw and fails the test.
    std::vector<nlohmann::json> Events() const {
        std::ifstream in(dir / "events.jsonl");
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }
    // The first scene's two managers, and a level scene that notes when it opened.
    void BuildFirstScene() {
        // Both scenes record the time, so the tests need not care which of them the saved level
        // selects.
        engine().sceneManager().Register("TutorialScene1", [this](Scene&) { openedAt = Time::time(); });
        engine().sceneManager().Register("GameScene1", [this](Scene&) { openedAt = Time::time(); });
        GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }
    // Declared before the client and so destroyed after it: the folder outlives the object that
    // writes there.
    test::TempDir dir;
    std::unique_ptr<LocalAnalytics> analytics;
    // Negative means that no level scene has opened yet.
    float openedAt = -1.0f;
};

// The level scene opens once the client is ready and two seconds have passed, whichever is later.
TEST_F(AnalyticsManagerTest, BootWaitsAtLeastTwoSecondsForAQuickClient) {
    Install(0.5f);
    BuildFirstScene();
    // The client has been ready since 0.5 s, so only the two-second minimum is still holding the
    // scene back.
    Advance(1.9f);
    EXPECT_LT(openedAt, 0.0f);
    Advance(0.5f);
    EXPECT_GE(openedAt, 2.0f);
}

TEST_F(AnalyticsManagerTest, BootWaitsForASlowClient) {
    Install(3.0f);
    BuildFirstScene();
    // Here the minimum passed long ago and the client is the one being waited for, until 3.0 s.
    Advance(2.9f);
    EXPECT_LT(openedAt, 0.0f);
    Advance(0.5f);
    EXPECT_GE(openedAt, 3.0f);
}

TEST_F(AnalyticsManagerTest, AnEvenReachedLevelMovesOnToTheNextIdleLevel) {
    struct Case {
        int reached;
        int current;
        int expectedReached;
        int expectedCurrent;
    };
    // Reached level 2 is even and moves to 3, taking the current level with it. Reached level 3 is
    // odd, so both values stay, even though the current level is 1.
    for (const Case c : {Case{2, 2, 3, 3}, Case{3, 1, 3, 1}}) {
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt("ReachedLevel", c.reached);
        PlayerPrefs::SetInt("CurrentLevel", c.current);
        Install(0.0f);
        GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
        Advance(2.5f);
        EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), c.expectedReached);
        EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), c.expectedCurrent);
    }
}

TEST_F(AnalyticsManagerTest, LevelEventsReachTheClientWithTheScoreOnlyWhenGiven) {
    Install(0.0f);
    GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    PlayerPrefs::SetInt("ReachedLevel", 5);
    PlayerPrefs::SetInt("CurrentLevel", 5);
    LevelManager::StartLevel();
    LevelManager::InitLevelComplete();
    LevelManager::InitLevelComplete(250);
    LevelManager::InitLevelFail(7);

    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 4u);
    // Completing a level reports it first and then moves on, so two completions from level 5 are
    // logged as 5 and 6, and the failure after them as 7.
    const std::vector<std::pair<std::string, int>> expected{
        {"level_start", 5}, {"level_complete", 5}, {"level_complete", 6}, {"level_fail", 7}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i]["kind"], expected[i].first) << i;
        EXPECT_EQ(events[i]["level"], expected[i].second) << i;
    }
    // A completion without a score has empty parameters rather than a score of 0.
    EXPECT_TRUE(events[1]["params"].empty());
    EXPECT_EQ(events[2]["params"], nlohmann::json({{"score", 250}}));
    EXPECT_EQ(events[3]["params"], nlohmann::json({{"score", 7}}));
}

TEST_F(AnalyticsManagerTest, LevelEventsStopWithTheManager) {
    Install(0.0f);
    auto* manager = GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    Destroy(&manager->gameObject());
    // The frame lets the destruction go through, so that the manager has stopped listening before
    // the level starts.
    Frames(1);
    LevelManager::StartLevel();
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace gy
