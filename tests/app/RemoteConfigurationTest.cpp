#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GearyardProcess.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace gy::test {
namespace {

// The configuration is read before the first frame and its manager is made with the first scene, a frame
// later: the values must still reach the tables. A price that would break the economy is refused.
TEST(RemoteConfiguration, AFileBesideTheSaveChangesTheTablesOfTheRunningGame) {
    TempDir dir;
    std::ofstream(dir / "remote_config.json")
        << R"({"Area1ConveyorBeltSpeedUpgrade": "100,200", "Area2UnlockPrice": 30, "Area1SaleSpeedUpgrade": "0"})";
    ProcessResult run = RunGearyard("--headless --seconds 2 --save " + (dir / "save.db").string(), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"(Remote Config)---> Remote Config Loaded ",
                             "(Remote Config)---> Area1ConveyorBeltSpeedUpgrade = 100,200,5000,2147483647",
                             "(Remote Config)---> Area2UnlockPrice = 30 is below 60",
                             "(Remote Config)---> Area1SaleSpeedUpgrade = 4000,8000,12000,2147483647"}) {
        EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    }
}

// "Area2UnlockPrice" prices the areas' pads of level 2: the third area, once the second is open. Its pad shows
// the remote price and takes exactly that, in sixtieths of it: a purse holding 61 of them opens the area (at
// the built-in price it would be a single, partial payment) and leaves nothing for the next one.
TEST(RemoteConfiguration, ARemoteUnlockPriceIsThePriceShownAndPaid) {
    TempDir dir;
    std::ofstream(dir / "remote_config.json") << R"({"Area2UnlockPrice": 6000})";
    {
        auto save = SettingsStore::Open(dir / "save.db");
        save->SetFloat("UnlockableArea_Area2", 101.0f);
        save->SetInt("PlayerMoney", 6100);
    }
    const std::string save = " --save " + (dir / "save.db").string();
    ProcessResult shown = RunGearyard("--headless --seconds 3 --report" + save, dir);
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const nlohmann::json before = nlohmann::json::parse(shown.out);
    EXPECT_EQ(before["areas"][1]["id"], "Area3") << before;
    EXPECT_EQ(before["areas"][1]["level"], 2) << before;
    EXPECT_EQ(before["areas"][1]["remaining"], 6000) << before;

    ProcessResult paid = RunGearyard("--headless --bot --seconds 90 --seed 3 --report" + save, dir);
    ASSERT_EQ(paid.exitCode, 0) << paid.err;
    const nlohmann::json after = nlohmann::json::parse(paid.out);
    EXPECT_EQ(after["areas"][1]["unlocked"], true) << after;
    EXPECT_EQ(after["moneySpent"], 6100) << after;
    EXPECT_EQ(after["areas"][2]["paidPercent"], 0.0) << after;
}

// A folder where the JSON file should be is no configuration: said clearly, skipped, and the game plays on.
TEST(RemoteConfiguration, AFolderInPlaceOfTheFileIsSkippedWithAClearLine) {
    TempDir dir;
    std::filesystem::create_directories(dir / "beside" / "remote_config.json");
    std::filesystem::create_directories(dir / "given");
    const std::string cases[] = {
        "--save " + (dir / "beside" / "save.db").string(),
        "--save " + (dir / "save.db").string() + " --remote-config " + (dir / "given").string(),
    };
    for (const std::string& args : cases) {
        ProcessResult run = RunGearyard("--headless --seconds 2 --report " + args, dir);
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.err;
        EXPECT_NE(run.err.find("it is a folder, not a JSON file"), std::string::npos) << args << "\n"
                                                                                      << run.err;
        EXPECT_TRUE(nlohmann::json::parse(run.out, nullptr, false).is_object()) << args << "\n" << run.out;
    }
}

}  // namespace
}  // namespace gy::test
