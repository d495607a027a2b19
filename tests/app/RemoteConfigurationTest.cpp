#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GearyardProcess.h"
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
