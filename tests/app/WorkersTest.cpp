#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GearyardProcess.h"
#include "platform/storage/SettingsStore.h"

namespace gy::test {
namespace {

constexpr int kAreas = 5;
constexpr int kLastStage = 3;

// The player never moves: whatever happens is the workers' doing.
nlohmann::json IdleRun(const TempDir& dir, int seconds) {
    ProcessResult run = RunGearyard("--headless --seconds " + std::to_string(seconds) + " --report --save " +
                                        (dir / "save.db").string(),
                                    dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

void HireAll(SettingsStore& save, const std::string& number) {
    save.SetInt("npcslave_countForklifts" + number, kLastStage);
    save.SetInt("salenpcslave_countSellers" + number, kLastStage);
}

void SpeedUpAll(SettingsStore& save, const std::string& number) {
    save.SetInt("npcslave_speedForklifts" + number, kLastStage);
    save.SetInt("salenpcslave_speedSellers" + number, kLastStage);
}

TEST(Workers, HiredWorkersOfTheFirstAreaRunItsLineAndShowroomWhileThePlayerStandsStill) {
    TempDir dir;
    HireAll(*SettingsStore::Open(dir / "save.db"), "1");
    const nlohmann::json report = IdleRun(dir, 1800);

    EXPECT_GT(report["boxesDeliveredByWorkers"].get<int>(), 0) << report;
    EXPECT_EQ(report["boxesDeliveredByWorkers"], report["boxesDelivered"]) << "the player delivered nothing";
    EXPECT_GT(report["carsProduced"].get<int>(), 0) << report;
    EXPECT_GT(report["carsSold"].get<int>(), 0) << report;
    EXPECT_GE(report["carsProduced"].get<int>(), report["carsSold"].get<int>()) << report;
    // Nobody picks the money up: it piles up in the showroom, and the purse is untouched.
    EXPECT_EQ(report["moneyEarned"], 0) << report;

    const nlohmann::json& workers = report["workers"];
    for (const char* id : {"Forklifts1", "Sellers1"}) {
        EXPECT_EQ(workers[id]["count"], kLastStage) << id << report;
        EXPECT_EQ(workers[id]["speedStage"], 0) << id << report;
        EXPECT_GT(workers[id]["trips"].get<int>(), 0) << id << report;
    }
    // The other areas are locked: their factories are listed, with nobody hired.
    for (int area = 2; area <= kAreas; ++area) {
        const std::string number = std::to_string(area);
        for (const std::string id : {"Forklifts" + number, "Sellers" + number}) {
            EXPECT_EQ(workers[id]["count"], 0) << id << report;
            EXPECT_EQ(workers[id]["trips"], 0) << id << report;
        }
    }
}

TEST(Workers, NoWorkerOfTheWholeFactoryGetsStuck) {
    // Thirty workers share the factory's floor and the aisle, the forklifts loading at their areas' docks,
    // and drive round the player standing among them. A worker held up for good would go without a trip
    // from then to the end of the run. A quarter of an hour shows it as well as an hour does (the longest
    // gap stays the same) at a quarter of the cost. The odd areas' workers drive at the first speed stage,
    // the slowest, which the farthest area's forklifts failed when they loaded at the factory's front.
    constexpr int kSeconds = 900;
    constexpr double kLongestGap = 120.0;
    TempDir dir;
    {
        const auto save = SettingsStore::Open(dir / "save.db");
        for (int area = 1; area <= kAreas; ++area) {
            const std::string number = std::to_string(area);
            if (area > 1) save->SetFloat("UnlockableArea_Area" + number, 101.0f);
            HireAll(*save, number);
            if (area % 2 == 0) SpeedUpAll(*save, number);
        }
    }
    const nlohmann::json report = IdleRun(dir, kSeconds);

    const nlohmann::json& workers = report["workers"];
    ASSERT_EQ(workers.size(), 2u * kAreas) << report;
    for (const auto& [id, factory] : workers.items()) {
        EXPECT_EQ(factory["count"], kLastStage) << id << report;
        EXPECT_GT(factory["trips"].get<int>(), kLastStage * kSeconds / static_cast<int>(kLongestGap)) << id << report;
        EXPECT_LT(factory["longestTripGapSeconds"].get<double>(), kLongestGap) << id << report;
    }
    EXPECT_GT(report["carsSold"].get<int>(), 0) << report;
}

}  // namespace
}  // namespace gy::test
