/*
 * Runs the whole game as a separate process with the bot playing, then judges analytics by the
 * events.jsonl file left beside the save. One test reads that file line by line, the other turns
 * analytics off in the settings first and expects no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/GearyardProcess.h"
#include "platform/storage/SettingsStore.h"

namespace gy::test {
namespace {

// The fixed seed makes the bot's session repeatable, and each name gets a folder of its own under
// dir.
ProcessResult Play(const TempDir& dir, const std::string& name, int seconds) {
    const auto save = dir / (name + "/save.db");
    return RunGearyard("--headless --bot --seconds " + std::to_string(seconds) + " --seed 7 --save " + save.string(),
                       dir);
}

// What a first session sends, in the file beside the save: levels, the journey's first steps, and what the
// bot buys and opens; every line a JSON object of its own.
TEST(AnalyticsEvents, AFirstSessionWritesItsEventsOneJsonObjectALine) {
    TempDir dir;
    // 200 s leaves a good margin after the rating request, due at 120 s, for the journey steps
    // that follow it.
    const ProcessResult run = Play(dir, "on", 200);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(dir / "on/events.jsonl");
    std::set<std::string> kinds;
    std::set<std::string> names;
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        // With exceptions switched off, a malformed line parses to a discarded value, which fails
        // the is_object check and prints the line.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << line;
        for (const char* field : {"t", "kind", "name", "level", "params"}) ASSERT_TRUE(event.contains(field)) << line;
        kinds.insert(event["kind"].get<std::string>());
        names.insert(event["name"].get<std::string>());
    }
    EXPECT_GT(lines, 0);
    EXPECT_TRUE(kinds.count("level_start"));
    EXPECT_TRUE(names.count("001_Journey_Begin"));
    EXPECT_TRUE(names.count("001_Journey_Completed")) << "the rating request is due after 120 s";
    EXPECT_TRUE(names.count("002_Journey_Begin"));
    EXPECT_TRUE(run.err.find("Player entered indicatorTarget001") != std::string::npos)
        << "the bot follows the tutorial's first arrow";
}

TEST(AnalyticsEvents, WithAnalyticsTurnedOffNothingIsWritten) {
    TempDir dir;
    std::filesystem::create_directories(dir / "off");
    SettingsStore::Open(dir / "off/save.db")->SetInt("IsAnalyticsEnable", 1);  // stored inverted: 1 is off
    const ProcessResult run = Play(dir, "off", 130);
    // Checked first because a run that failed early would leave no events file either.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "off/events.jsonl"));
}

}  // namespace
}  // namespace gy::test
