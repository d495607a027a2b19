#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GearyardProcess.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace gy::test {
namespace {

TEST(CommandLine, BadInputIsRefusedClearly) {
    TempDir dir;
    struct Case {
        std::string args;
        int exitCode;
        std::string mentions;
    };
    std::ofstream(dir / "file") << "not a folder";
    const Case cases[] = {
        {"--headless --bogus", 2, "--bogus"},
        {"--headless --seconds -3", 2, "--seconds"},
        {"--headless --ads sometimes", 2, "--ads"},
        {"--headless --seconds 1 --save " + (dir / "file" / "save.db").string(), 1, (dir / "file").string()},
    };
    for (const Case& c : cases) {
        ProcessResult run = RunGearyard(c.args, dir);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.args << "\n" << run.err;
    }
}

TEST(CommandLine, CorruptSaveIsMovedAsideAndTheGameStartsFresh) {
    TempDir dir;
    const auto save = dir / "save.db";
    std::ofstream(save) << "this is not a database, it is a shopping list";
    ProcessResult run = RunGearyard("--headless --seconds 1 --report --save " + save.string(), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("corrupt"), std::string::npos) << run.err;
    auto report = nlohmann::json::parse(run.out);
    EXPECT_TRUE(report.contains("prefs"));
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        asideCount += entry.path().filename().string().starts_with("save.db.corrupt-");
    }
    EXPECT_EQ(asideCount, 1);
}



TEST(Boot, FreshSaveLoadsTheFirstLevelScene) {
    TempDir dir;
    ProcessResult run = RunGearyard("--headless --seconds 5 --report --save " + (dir / "save.db").string(), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["scenes"], nlohmann::json::array({"TutorialScene1"})) << run.out;
    EXPECT_EQ(report["reachedLevel"], 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "events.jsonl"));
}

TEST(Boot, AnInterruptedRunnerLevelMovesOnToTheNextIdleLevel) {
    TempDir dir;
    const auto save = dir / "save.db";
    SettingsStore::Open(save)->SetInt("ReachedLevel", 2);
    ProcessResult run = RunGearyard("--headless --seconds 5 --report --seed 3 --save " + save.string(), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["prefs"]["ReachedLevel"], 3);
    EXPECT_EQ(report["prefs"]["CurrentLevel"], 3);
    EXPECT_NE(run.err.find("-----> ReachedLevel Set :  3"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("-----> CurrentLevel Set :  3"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace gy::test
