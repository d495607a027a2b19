/*
 * Checks the analytics client that writes events to a local file, one JSON object per line. It
 * covers when the client reports ready, the exact text of its lines, and what happens with a path
 * it cannot write to. The last test covers the global access point, which has a fallback client
 * when none is installed.
 */
#include "platform/services/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace gy {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LocalAnalyticsTest : public test::EngineTest {
protected:
    test::TempDir dir;
};

TEST_F(LocalAnalyticsTest, BecomesReadyAfterItsDelayOfRealTime) {
    struct Case {
        float delay;
        float readyAfter;
    };
    for (const Case c : {Case{LocalAnalytics::kDefaultReadyDelay, 0.5f}, Case{1.5f, 1.5f}, Case{0.0f, 0.0f}}) {
        LocalAnalytics analytics({}, c.delay);
        // The clock runs on from case to case, and the delay counts from its start, not from the
        // client's creation. The second client is made at about 0.5 s and is ready at 1.5 s; the
        // third, with no delay, is ready at once.
        const float start = Time::unscaledTime();
        while (!analytics.IsReady()) engine().Frame();
        EXPECT_NEAR(Time::unscaledTime(), std::max(start, c.readyAfter), 1.0f / 60.0f) << "delay " << c.delay;
    }
}

TEST_F(LocalAnalyticsTest, AppendsOneJsonObjectPerEventAcrossRuns) {
    const auto path = dir / "events.jsonl";
    {
        LocalAnalytics analytics(path);
        Advance(0.25f);
        analytics.LevelStarted(3, {});
        analytics.LevelCompleted(3, {{"score", 120}});
        analytics.LevelFailed(4, {});
        analytics.CustomEvent("ConveyorUpgradeEvent_2_Speed_Stage1_", 3, {{"b", 2}, {"a", 1}});
    }
    // A second client on the same path must add to the file, leaving the four earlier lines in
    // place.
    LocalAnalytics(path).CustomEvent("AreaUnlocked_2", 5, {});

    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], R"({"t":0.25,"kind":"level_start","name":"","level":3,"params":{}})");
    EXPECT_EQ(lines[1], R"({"t":0.25,"kind":"level_complete","name":"","level":3,"params":{"score":120}})");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["kind"], "level_fail");
    // The parameters were passed as b, a but are written sorted by key, so the text of a line does
    // not depend on the caller's order.
    EXPECT_EQ(lines[3],
              R"({"t":0.25,"kind":"custom","name":"ConveyorUpgradeEvent_2_Speed_Stage1_","level":3,"params":{"a":1,"b":2}})");
    EXPECT_EQ(nlohmann::json::parse(lines[4])["name"], "AreaUnlocked_2");
}

TEST_F(LocalAnalyticsTest, AnUnwritableFileIsReportedOnceAndEventsAreDropped) {
    LogCapture log;
    LocalAnalytics analytics(dir.path());  // a folder, not a file
    analytics.LevelStarted(1, {});
    EXPECT_EQ(log.Count("Analytics events cannot be written to"), 1);
}

TEST_F(LocalAnalyticsTest, WithNothingInstalledAFileLessClientIsUsed) {
    AnalyticsService& fallback = Analytics::Current();
    EXPECT_FALSE(fallback.IsReady());
    fallback.LevelStarted(1, {});  // goes nowhere, and does not fail
    LocalAnalytics installed(dir / "events.jsonl", 0.0f);
    Analytics::Use(&installed);
    EXPECT_EQ(&Analytics::Current(), &installed);
    // Takes the client out again before it goes out of scope, since Analytics refers to this very
    // object and does not hold a copy.
    Analytics::Use(nullptr);
}

}  // namespace
}  // namespace gy
