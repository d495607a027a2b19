/*
 * Runs the real game program with chosen arguments and checks what a user or script would see: its
 * exit code, stderr, JSON report and the files it leaves. Exit code 2 stands for a refused option,
 * 1 for a file that cannot be used and 0 for a run that went through. Each test works in its own
 * TempDir and points the save into it, except where the save path is itself under test. Where
 * later checks need a finished run, the exit code is asserted first, so a failed run shows its
 * stderr before its output is parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GearyardProcess.h"
#include "frame/Resources.h"
#include "platform/storage/SettingsStore.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace gy::test {
namespace {

// Counts newline characters, so a last line without one is not counted: a message must end its
// line to make 1.
std::size_t LineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, BadValuesAreRefusedWithOneLineNamingTheOption) {
    TempDir dir;
    // Should a refusal ever slip, the run writes here and not into a player's save.
    ScopedEnv data("XDG_DATA_HOME", dir.path().c_str());
    ScopedEnv home("HOME", dir.path().c_str());
    const std::string save = " --save " + (dir / "save.db").string();
    const std::string shot = (dir / "shot.png").string();
    struct Case {
        std::string args;
        std::string mentions;
    };
    // The commands go through a shell, so '' arrives as an empty argument and not as a missing
    // one. 18446744073709551616 is 2^64, one more than 64 unsigned bits hold. --screenshot and
    // --frames need each other: given alone, either is refused with a message naming the absent
    // one. The empty --save case leaves out the usual save, which would give the option twice.
    const Case cases[] = {
        {"--headless --bogus" + save, "--bogus"},
        {"--headless --ads sometimes" + save, "--ads"},
        {"--headless --seconds -3" + save, "--seconds"},
        {"--headless --seconds nan" + save, "--seconds"},
        {"--headless --seconds inf" + save, "--seconds"},
        {"--headless --seconds 5x" + save, "--seconds"},
        {"--headless --seconds 1 --seed 18446744073709551616" + save, "--seed"},
        {"--headless --seconds 1 --seed -1" + save, "--seed"},
        {"--headless --seconds 1 --seed ''" + save, "--seed"},
        {"--headless --seconds 1 --save ''", "--save"},
        {"--headless --seconds 1 --remote-config ''" + save, "--remote-config"},
        {"--headless --screenshot '' --frames 2" + save, "--screenshot"},
        {"--headless --screenshot " + shot + save, "--frames"},
        {"--headless --frames 2" + save, "--screenshot"},
        {"--headless --screenshot " + shot + " --frames 0" + save, "--frames"},
        {"--headless --screenshot " + shot + " --frames 2.5" + save, "--frames"},
    };
    for (const Case& c : cases) {
        ProcessResult run = RunGearyard(c.args, dir);
        EXPECT_EQ(run.exitCode, 2) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_EQ(LineCount(run.err), 1u) << c.args << "\n" << run.err;
    }
    // Both places a default save could land are checked: directly under XDG_DATA_HOME, and under
    // HOME, where .local/share is the standard fallback.
    EXPECT_FALSE(std::filesystem::exists(dir / "gearyard")) << "a refused run touched the default save";
    EXPECT_FALSE(std::filesystem::exists(dir / ".local"));
}

TEST(CommandLine, EdgesOfTheAcceptedRanges) {
    TempDir dir;
    const std::string save = " --save " + (dir / "save.db").string();
    // Zero seconds starts, plays nothing and quits.
    ProcessResult zero = RunGearyard("--headless --seconds 0 --report" + save, dir);
    ASSERT_EQ(zero.exitCode, 0) << zero.err;
    const nlohmann::json report = nlohmann::json::parse(zero.out);
    EXPECT_EQ(report["frames"], 0) << zero.out;
    EXPECT_TRUE(report["firstSaleSeconds"].is_null()) << zero.out;  // nothing sold yet
    EXPECT_EQ(report["moneySpent"], 0) << zero.out;
    // This is 2^64 - 1, the largest seed that fits; one more is refused in the test above.
    ProcessResult largestSeed = RunGearyard("--headless --seconds 0 --seed 18446744073709551615" + save, dir);
    EXPECT_EQ(largestSeed.exitCode, 0) << largestSeed.err;
}

TEST(CommandLine, FailuresToReadOrWriteFilesNameTheFile) {
    TempDir dir;
    const std::string save = " --save " + (dir / "save.db").string();
    // A path that runs through a regular file cannot be opened by any user, so this fails even for
    // root, which permission bits would not ensure.
    std::ofstream(dir / "file") << "not a folder";
    ProcessResult unopenable = RunGearyard("--headless --seconds 1 --save " + (dir / "file" / "save.db").string(), dir);
    EXPECT_EQ(unopenable.exitCode, 1) << unopenable.err;
    EXPECT_NE(unopenable.err.find((dir / "file").string()), std::string::npos) << unopenable.err;

    // On Linux /dev/full can be opened, but writes to it fail for lack of space, so this reaches
    // an error that a bad path would not.
    ProcessResult fullDisk = RunGearyard("--headless --screenshot /dev/full --frames 2" + save, dir);
    EXPECT_EQ(fullDisk.exitCode, 1) << fullDisk.err;
    EXPECT_NE(fullDisk.err.find("/dev/full"), std::string::npos) << fullDisk.err;

    // A folder where an asset file should be.
    std::filesystem::create_directories(dir / "assets" / "GameSettings.json");
    // With a good GameConfigs.json in place, the folder named GameSettings.json is what the run
    // has to complain about.
    std::filesystem::copy_file(Resources::AssetsFolder() / "GameConfigs.json", dir / "assets" / "GameConfigs.json");
    // Set only now, so the copy above and the earlier runs still use the normal assets; the
    // program started below inherits it.
    ScopedEnv assets("GEARYARD_ASSETS", (dir / "assets").c_str());
    ProcessResult folderAsset = RunGearyard("--headless --seconds 1" + save, dir);
    EXPECT_EQ(folderAsset.exitCode, 1) << folderAsset.err;
    EXPECT_NE(folderAsset.err.find((dir / "assets" / "GameSettings.json").string() + " is not a file"),
              std::string::npos)
        << folderAsset.err;
}

TEST(CommandLine, AScreenshotPlaysEveryFrameAndWritesThePictureOfTheLast) {
    TempDir dir;
    const auto shot = dir / "shot.png";
    ProcessResult run = RunGearyard("--headless --report --screenshot " + shot.string() + " --frames 30 --save " +
                                        (dir / "save.db").string(),
                                    dir);
    // A machine without off-screen rendering skips the test. This has to come before the exit code
    // check, which would otherwise report a failure there.
    if (run.err.find("cannot render off screen") != std::string::npos) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 30) << run.out;
    std::ifstream png(shot, std::ios::binary);
    // Filled with zeros first, so a missing or short file leaves bytes that cannot equal the
    // eight-byte PNG signature.
    std::string signature(8, '\0');
    png.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

TEST(CommandLine, EveryExampleInTheHelpUsesAThrowAwaySave) {
    TempDir dir;
    ProcessResult help = RunGearyard("--help", dir);
    ASSERT_EQ(help.exitCode, 0) << help.err;
    int examples = 0;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("gearyard --") == std::string::npos) continue;
        ++examples;
        EXPECT_NE(line.find("--save /tmp/"), std::string::npos) << line;
    }
    // Without this, a change in how the help writes its examples would let the loop match nothing
    // and the test pass.
    EXPECT_GT(examples, 0) << help.out;
}

TEST(CommandLine, CorruptSaveIsMovedAsideAndTheGameStartsFresh) {
    TempDir dir;
    const auto save = dir / "save.db";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // program starts.
    std::ofstream(save) << "this is not a database, it is a shopping list";
    ProcessResult run = RunGearyard("--headless --seconds 1 --report --save " + save.string(), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("corrupt"), std::string::npos) << run.err;
    auto report = nlohmann::json::parse(run.out);
    EXPECT_TRUE(report.contains("prefs"));
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // The comparison adds 0 or 1. Matching the prefix passes over the new save.db and the
        // stderr file in the same folder, and leaves the rest of the name free.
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
    // The store handle is a temporary, released at the end of this statement, before the program
    // opens the same file.
    SettingsStore::Open(save)->SetInt("ReachedLevel", 2);
    ProcessResult run = RunGearyard("--headless --seconds 5 --report --seed 3 --save " + save.string(), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["prefs"]["ReachedLevel"], 3);
    EXPECT_EQ(report["prefs"]["CurrentLevel"], 3);
    // The double spaces are part of the logged text. The report shows where the levels ended,
    // these lines that the change was also logged.
    EXPECT_NE(run.err.find("-----> ReachedLevel Set :  3"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("-----> CurrentLevel Set :  3"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace gy::test
