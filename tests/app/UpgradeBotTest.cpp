#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GearyardProcess.h"
#include "platform/storage/SettingsStore.h"
#include "progression/UnlockableAreaUtilities.h"

namespace gy::test {
namespace {

bool IsWorkerStage(const std::string& key) {
    return key.rfind("npcslave_", 0) == 0 || key.rfind("salenpcslave_", 0) == 0;
}

// A purse far beyond the second area's price: the bot pays for that area, then spends round the factory on
// upgrades cheap next to the third area's price, each bought with a tap on a panel's money button.
TEST(BotUpgrades, ARichBotBuysUpgradesOfSeveralKindsAndEveryCoinIsAccountedFor) {
    TempDir dir;
    constexpr int kStartMoney = 100000;
    auto play = [&dir](const std::string& name) {
        const auto save = dir / name / "save.db";
        SettingsStore::Open(save)->SetInt("PlayerMoney", kStartMoney);
        const ProcessResult run =
            RunGearyard("--headless --bot --seconds 1200 --seed 7 --report --save " + save.string(), dir);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out);
    };
    const nlohmann::json report = play("a");

    int bought = 0;
    std::set<std::string> kinds;  // the stage prefix: conveyor, parking, sale, player, npcslave, salenpcslave
    bool workerBought = false;
    for (const auto& [key, stage] : report["upgrades"].items()) {
        EXPECT_EQ(report["prefs"][key], stage) << key << " is reported as saved";
        bought += stage.get<int>();
        if (stage.get<int>() > 0) kinds.insert(key.substr(0, key.find('_')));
        workerBought = workerBought || (IsWorkerStage(key) && stage.get<int>() > 0);
    }
    EXPECT_GE(bought, 5) << report;
    EXPECT_GE(kinds.size(), 3u) << report;
    EXPECT_TRUE(workerBought) << "a worker is among them\n" << report["upgrades"];

    // What was spent went into upgrades or into areas, and what was earned less what was spent is what the
    // purse gained.
    const auto spentOnUpgrades = report["moneySpentOnUpgrades"].get<std::int64_t>();
    // An area's saved progression is what its pad took, in percent of its price, the last payment's
    // overshoot included.
    std::int64_t spentOnAreas = 0;
    for (const nlohmann::json& area : report["areas"]) {
        const auto progression = report["prefs"].find("UnlockableArea_" + area["id"].get<std::string>());
        if (progression == report["prefs"].end()) continue;
        spentOnAreas += std::llround(progression->get<double>() / 100.0 *
                                     UnlockableAreaUtilities::GetUnlockPrice(area["level"].get<int>()));
    }
    EXPECT_GT(spentOnUpgrades, 0) << report;
    EXPECT_EQ(report["moneySpent"].get<std::int64_t>(), spentOnUpgrades + spentOnAreas) << report;
    EXPECT_EQ(report["moneyEarned"].get<std::int64_t>() - report["moneySpent"].get<std::int64_t>(),
              report["money"].get<std::int64_t>() - kStartMoney)
        << report;
    EXPECT_EQ(report["prefs"]["PlayerMoney"], report["money"]) << report;
    EXPECT_EQ(report["areas"][0]["unlocked"], true) << "the second area is still bought\n" << report;

    EXPECT_EQ(play("b"), report) << "the same seed shops the same way";
}

}  // namespace
}  // namespace gy::test
