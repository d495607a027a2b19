/*
 * Plays long bot sessions in a separate process and checks the JSON report printed at the end. The
 * figures are tested against each other more than against fixed values: cars sold against cars
 * produced, money earned less money spent against the balance, and the balance against the save.
 * Two tests also repeat their run from an equal save and expect an identical report.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GearyardProcess.h"
#include "platform/storage/SettingsStore.h"

namespace gy::test {
namespace {

nlohmann::json BotRun(const TempDir& dir, const std::string& name, int seed, int seconds = 600) {
    const auto save = dir / (name + "/save.db");
    ProcessResult run = RunGearyard("--headless --bot --seconds " + std::to_string(seconds) + " --report --seed " +
                                        std::to_string(seed) + " --save " + save.string(),
                                    dir);
    // A failed run is recorded here with its error output, before parsing, which throws if the
    // output is not JSON.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

TEST(Bot, TenMinutesOfPlaySellCarsAndSaveTheMoneyItEarned) {
    TempDir dir;
    const nlohmann::json report = BotRun(dir, "a", 11);
    EXPECT_GT(report["carsSold"].get<int>(), 0) << report;
    EXPECT_GT(report["moneyEarned"].get<int>(), 0) << report;
    EXPECT_GT(report["boxesDelivered"].get<int>(), 0) << report;
    // Cars may still be parked or carried when time runs out, so production can exceed sales but
    // not fall short of them.
    EXPECT_GE(report["carsProduced"].get<int>(), report["carsSold"].get<int>()) << report;
    EXPECT_EQ(report["prefs"]["PlayerMoney"], report["money"]) << report;
    EXPECT_GT(report["firstSaleSeconds"].get<double>(), 0.0) << report;
    EXPECT_LT(report["firstSaleSeconds"].get<double>(), report["seconds"].get<double>()) << report;
    // A fresh save starts with nothing: what is left is what was earned less what went into the next area.
    EXPECT_EQ(report["moneyEarned"].get<int>() - report["moneySpent"].get<int>(), report["money"].get<int>()) << report;

    // A different name means a fresh save; reusing the first would start with the money already
    // earned.
    const nlohmann::json again = BotRun(dir, "b", 11);
    EXPECT_EQ(again, report) << "the same seed plays the same game";
}

TEST(Bot, EveryCarThatLeavesTheLineIsCountedAtTheFastestLineSpeed) {
    // A fast line fills the parking, so cars are also taken straight from the end of the line.
    TempDir dir;
    // Written before the process starts, so the game loads the line speed as if it had been bought
    // earlier.
    SettingsStore::Open(dir / "fast/save.db")->SetInt("conveyor_speedLine1", 3);
    const nlohmann::json report = BotRun(dir, "fast", 11);
    const int sold = report["carsSold"].get<int>();
    EXPECT_GT(sold, 0) << report;
    EXPECT_GE(report["carsProduced"].get<int>(), sold) << report;
    // Cars are made from delivered boxes, so there can be no more of them than boxes.
    EXPECT_LE(report["carsProduced"].get<int>(), report["boxesDelivered"].get<int>()) << report;
}

TEST(Bot, PaysForTheSecondAreaAndThenFeedsItsLine) {
    TempDir dir;
    constexpr int kStartMoney = 30000;
    // Both saves get the same opening balance, or the two reports compared at the end could not
    // match.
    for (const char* name : {"a", "b"}) SettingsStore::Open(dir / name / "save.db")->SetInt("PlayerMoney", kStartMoney);
    const nlohmann::json report = BotRun(dir, "a", 7, 1200);

    EXPECT_GT(report["prefs"]["UnlockableArea_Area2"].get<double>(), 100.0) << report;
    const nlohmann::json& green = report["areas"][0];
    EXPECT_EQ(green["id"], "Area2") << report;
    EXPECT_EQ(green["level"], 1) << report;
    EXPECT_EQ(green["unlocked"], true) << report;
    EXPECT_EQ(green["paidPercent"], 100.0) << report;
    EXPECT_EQ(green["remaining"], 0) << report;
    EXPECT_GT(report["boxesDeliveredByColour"][1].get<int>(), 0) << "GREEN boxes reach the new line\n" << report;
    EXPECT_GT(report["boxesDeliveredByColour"][0].get<int>(), 0) << report;
    EXPECT_GE(report["moneySpent"].get<int>(), 20000) << report;
    // The opening balance has to come off: earning 5000 and spending 20000 would leave 15000, and
    // both sides give -15000.
    EXPECT_EQ(report["moneyEarned"].get<int>() - report["moneySpent"].get<int>(),
              report["money"].get<int>() - kStartMoney)
        << report;
    EXPECT_EQ(report["prefs"]["PlayerMoney"], report["money"]) << report;

    EXPECT_EQ(BotRun(dir, "b", 7, 1200), report) << "the same seed plays the same game";
}

}  // namespace
}  // namespace gy::test
