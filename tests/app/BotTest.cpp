#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GearyardProcess.h"
#include "platform/storage/SettingsStore.h"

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
    EXPECT_GT(report["firstSaleSeconds"].get<double>(), 0.0) << report;
    EXPECT_LT(report["firstSaleSeconds"].get<double>(), report["seconds"].get<double>()) << report;
    EXPECT_EQ(report["moneySpent"], 0) << report;

    const nlohmann::json again = BotRun(dir, "b", 11);
    EXPECT_EQ(again, report) << "the same seed plays the same game";
}

TEST(Bot, EveryCarThatLeavesTheLineIsCountedAtTheFastestLineSpeed) {
    // A fast line fills the parking, so cars are also taken straight from the end of the line.
    TempDir dir;
    SettingsStore::Open(dir / "fast/save.db")->SetInt("conveyor_speedLine1", 3);
    const nlohmann::json report = BotRun(dir, "fast", 11);
    const int sold = report["carsSold"].get<int>();
    EXPECT_GT(sold, 0) << report;
    EXPECT_GE(report["carsProduced"].get<int>(), sold) << report;
    EXPECT_LE(report["carsProduced"].get<int>(), report["boxesDelivered"].get<int>()) << report;
}

}  // namespace
}  // namespace gy::test
