// A save is outside input: whatever a damaged or edited file holds, the game starts, plays and says what it
// clamped. These run the real program on a save written beforehand.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GearyardProcess.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace gy::test {
namespace {

// Puts `value` under `key` as a row of kind 'int', whatever shape the value has.
void SaveRaw(const std::filesystem::path& save, const std::string& key, const std::string& sqlValue) {
    SettingsStore::Open(save).reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    const std::string sql = "INSERT OR REPLACE INTO prefs VALUES ('" + key + "', 'int', " + sqlValue + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A runaway allocation must fail the run, not the machine. AddressSanitizer reserves far more address space
// than any cap allows, so sanitized builds go without.
class AddressSpaceCap {
public:
    AddressSpaceCap() {
        getrlimit(RLIMIT_AS, &saved_);
#if !defined(__SANITIZE_ADDRESS__)
        rlimit cap{2'000'000'000, saved_.rlim_max};
        setrlimit(RLIMIT_AS, &cap);
#endif
    }
    ~AddressSpaceCap() {
        setrlimit(RLIMIT_AS, &saved_);
    }
    AddressSpaceCap(const AddressSpaceCap&) = delete;
    AddressSpaceCap& operator=(const AddressSpaceCap&) = delete;

private:
    rlimit saved_{};
};

nlohmann::json BotRun(const TempDir& dir, const std::string& name, const std::string& stageValue) {
    const auto save = dir / name / "save.db";
    for (const char* key :
         {"conveyor_incomeLine1", "conveyor_speedLine1", "parking_capacityParking1", "sale_speedShowroom1"}) {
        SaveRaw(save, key, stageValue);
    }
    AddressSpaceCap cap;
    ProcessResult run =
        RunGearyard("--headless --bot --seconds 120 --report --seed 3 --save " + save.string(), dir);
    EXPECT_EQ(run.exitCode, 0) << stageValue << "\n" << run.err;
    nlohmann::json report = nlohmann::json::parse(run.out, nullptr, false);
    if (stageValue != "0" && stageValue != "3") {
        EXPECT_NE(run.err.find("saved conveyor_incomeLine1 = " + stageValue + " is outside 0 … 3"),
                  std::string::npos)
            << run.err;
    }
    return report.is_object() ? report : nlohmann::json::object();
}

// Line, parking and showroom stages index four-entry tables: a stage outside plays as the nearest real one.
TEST(DamagedSave, StagesOutsideTheirTablesPlayAsTheNearestStage) {
    TempDir dir;
    const char* kFigures[] = {"carsProduced", "carsSold", "moneyEarned", "money"};
    const nlohmann::json first = BotRun(dir, "stage0", "0");
    const nlohmann::json last = BotRun(dir, "stage3", "3");
    ASSERT_GT(first.value("carsSold", 0), 0) << first;
    ASSERT_NE(first["moneyEarned"], last["moneyEarned"]) << "the stages must tell apart";

    struct Case {
        std::string value;
        const nlohmann::json& playsAs;
    };
    const Case cases[] = {{"-1", first},    {std::to_string(INT_MIN), first}, {"4", last}, {"11", last},
                          {"100000", last}, {std::to_string(INT_MAX), last}};
    for (const Case& c : cases) {
        const nlohmann::json report = BotRun(dir, "damaged" + c.value, c.value);
        for (const char* figure : kFigures)
            EXPECT_EQ(report[figure], c.playsAs[figure]) << c.value << " " << figure;
    }
}

// Levels count from 1 and money never goes below 0; a save saying otherwise is read within range, says so,
// and is not written back in its damaged form.
TEST(DamagedSave, LevelsAndMoneyOutsideTheirRangeStartTheFirstLevelWithNoDebt) {
    TempDir dir;
    struct Case {
        std::string key;
        std::string sqlValue;
        std::string logged;
    };
    const Case cases[] = {
        {"CurrentLevel", "0", "saved CurrentLevel = 0 is outside 1"},
        {"CurrentLevel", "-7", "saved CurrentLevel = -7 is outside 1"},
        {"CurrentLevel", "'two'", "key 'CurrentLevel' in save file"},
        {"ReachedLevel", "-100000", "saved ReachedLevel = -100000 is outside 1"},
        {"PlayerMoney", "-500", "saved PlayerMoney = -500 is outside 0"},
        {"PlayerMoney", "4294967296", "beyond 32 bits"},
    };
    int run = 0;
    for (const Case& c : cases) {
        const auto save = dir / ("save" + std::to_string(++run)) / "save.db";
        SaveRaw(save, c.key, c.sqlValue);
        ProcessResult game = RunGearyard("--headless --seconds 5 --report --save " + save.string(), dir);
        ASSERT_EQ(game.exitCode, 0) << c.key << " " << c.sqlValue << "\n" << game.err;
        const nlohmann::json report = nlohmann::json::parse(game.out);
        EXPECT_EQ(report["scenes"], nlohmann::json::array({"TutorialScene1"})) << c.key << " " << c.sqlValue;
        EXPECT_EQ(report["currentLevel"], 1) << c.key << " " << c.sqlValue;
        EXPECT_EQ(report["reachedLevel"], 1) << c.key << " " << c.sqlValue;
        const int money = report["money"];
        EXPECT_TRUE(c.key != "PlayerMoney" || money == (c.sqlValue == "-500" ? 0 : INT_MAX)) << money;
        EXPECT_NE(game.err.find(c.logged), std::string::npos) << c.key << " " << c.sqlValue << "\n"
                                                              << game.err;
        EXPECT_EQ(game.err.find("CurrentLevel Set :  -"), std::string::npos) << game.err;
    }
}

}  // namespace
}  // namespace gy::test
