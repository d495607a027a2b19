#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GearyardProcess.h"

namespace gy::test {
namespace {

nlohmann::json BotRun(const TempDir& dir, const std::string& name, int seed) {
    const auto save = dir / (name + "/save.db");
    ProcessResult run = RunGearyard(
        "--headless --bot --seconds 600 --report --seed " + std::to_string(seed) + " --save " + save.string(), dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

TEST(Bot, TenMinutesOfPlaySellCarsAndSaveTheMoneyItEarned) {
    TempDir dir;
    const nlohmann::json report = BotRun(dir, "a", 11);
    EXPECT_GT(report["carsSold"].get<int>(), 0) << report;
    EXPECT_GT(report["moneyEarned"].get<int>(), 0) << report;
    EXPECT_GT(report["boxesDelivered"].get<int>(), 0) << report;
    EXPECT_GE(report["carsProduced"].get<int>(), report["carsSold"].get<int>()) << report;
    EXPECT_EQ(report["prefs"]["PlayerMoney"], report["money"]) << report;

    const nlohmann::json again = BotRun(dir, "b", 11);
    EXPECT_EQ(again, report) << "the same seed plays the same game";
}

}  // namespace
}  // namespace gy::test
