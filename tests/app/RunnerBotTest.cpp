#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/GearyardProcess.h"
#include "content/FactoryStock.h"

namespace gy::test {
namespace {

nlohmann::json BotRun(const TempDir& dir, const std::string& save, int seconds) {
    const ProcessResult run = RunGearyard("--headless --bot --seconds " + std::to_string(seconds) +
                                              " --seed 7 --report --save " + (dir / save).string(),
                                          dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

int StagesBought(const nlohmann::json& report) {
    int bought = 0;
    for (const auto& [key, stage] : report["upgrades"].items()) bought += stage.get<int>();
    return bought;
}

// From a fresh save the starter boxes make the first sales; everything after comes from the runs the bot
// plays: it drives into a runner gate, steers the run, brings the boxes home and sells what the lines make.
TEST(RunnerBot, AnHourFromAFreshSaveRunsTheWholeEconomyOnRuns) {
    TempDir dir;
    const nlohmann::json report = BotRun(dir, "hour/save.db", 3600);

    EXPECT_GE(report["runsPlayed"].get<int>(), 5) << report;
    EXPECT_GT(report["carsCollected"].get<int>(), 0) << report;
    const int boxesFromRuns = report["boxesFromRuns"].get<int>();
    EXPECT_GT(boxesFromRuns, 0) << report;
    // Each box a band brought was a car a drop gate (or the end of the run) took; a few may still be on
    // the bands when the hour ends.
    EXPECT_GE(report["carsDropped"].get<int>(), boxesFromRuns) << report;
    EXPECT_GT(report["carsSold"].get<int>(), FactoryStock::kStarterBoxes) << "the runs' boxes became sold cars\n"
                                                                          << report;
    EXPECT_GT(StagesBought(report), 0) << report;
    ASSERT_FALSE(report["areas"].empty()) << report;
    EXPECT_EQ(report["areas"][0]["id"], "Area2") << report;
    EXPECT_EQ(report["areas"][0]["unlocked"], true) << "GREEN opens\n" << report;
    EXPECT_GT(report["boxesDeliveredByColour"][1].get<int>(), 0) << "GREEN cars came home from runs\n" << report;
}

// The starter boxes come once per save, and a visit's container is not saved: restarting brings nothing a
// player could farm.
TEST(RunnerBot, TenRestartsOfTwentySecondsEarnNoMoreThanOneLongPlay) {
    TempDir dir;
    const nlohmann::json longPlay = BotRun(dir, "long/save.db", 200);
    long long earnedByRestarts = 0;
    int soldByRestarts = 0;
    nlohmann::json last;
    for (int restart = 0; restart < 10; ++restart) {
        last = BotRun(dir, "restarts/save.db", 20);
        earnedByRestarts += last["moneyEarned"].get<long long>();
        soldByRestarts += last["carsSold"].get<int>();
    }
    EXPECT_GT(longPlay["moneyEarned"].get<long long>(), 0) << longPlay;
    EXPECT_LE(earnedByRestarts, longPlay["moneyEarned"].get<long long>()) << last;
    EXPECT_LE(soldByRestarts, longPlay["carsSold"].get<int>()) << last;
    EXPECT_LE(last["money"].get<int>(), longPlay["money"].get<int>()) << last;
}

}  // namespace
}  // namespace gy::test
