/*
 * Runs the program's simulate command and checks its files, report and exit codes. A run writes
 * timeline.csv, milestones.csv and summary.json into its --out folder; the tests read them back
 * with ReadText and ReadCsv and hold them against the JSON report on stdout or against another
 * run. The comparisons rest on one seed giving one game, so runs meant to match share seed and
 * length but keep separate output folders.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GearyardProcess.h"
#include "support/TempDir.h"

namespace gy::test {
namespace {

// A file that cannot be opened reads as an empty string, so a missing CSV shows up as no rows in
// the checks that follow.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Splits at every comma and knows no quoting, which is enough for cells that hold no commas
// themselves.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(ReadText(file));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream cellText(line);
        for (std::string cell; std::getline(cellText, cell, ',');) cells.push_back(cell);
        // getline gives no cell after a trailing comma. A row such as "6600.0,unlock,GREEN," would
        // come out with three cells, so the empty fourth is added here.
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The simulation is the plain bot run, watched: same seed, same game, to the last item and worker. What it
// writes follows what the run did: a timeline row per game minute, and milestones whose last stage of each
// key is the stage the save ends with.
TEST(Simulation, PlaysExactlyThePlainBotRunAndWritesWhatItDid) {
    TempDir dir;
    // 360 seconds are the 0.1 hours of the simulation below. Length and seed must stay equal in
    // both commands, or the reports cannot match.
    ProcessResult plain =
        RunGearyard("--headless --bot --seconds 360 --seed 7 --report --save " + (dir / "plain.db").string(), dir);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const std::string out = (dir / "sim").string();
    ProcessResult simulated = RunGearyard("simulate --hours 0.1 --seed 7 --report --out " + out, dir);
    ASSERT_EQ(simulated.exitCode, 0) << simulated.err;
    const nlohmann::json report = nlohmann::json::parse(simulated.out);
    EXPECT_EQ(report, nlohmann::json::parse(plain.out));
    EXPECT_EQ(report["stateHash"].get<std::string>().size(), 16u) << report;
    EXPECT_EQ(simulated.err.find('\r'), std::string::npos) << "no bar drawn into a file:\n" << simulated.err;
    EXPECT_NE(simulated.err.find("simulate: 0.10 game hours in"), std::string::npos) << simulated.err;

    const auto timeline = ReadCsv(dir / "sim/timeline.csv");
    ASSERT_EQ(timeline.size(), 1u + 7u) << "a header and minutes 0 to 6";
    EXPECT_EQ(timeline[0][0], "minute");
    EXPECT_EQ(timeline[7][0], "6");
    // Columns are read by position: 1 is money, 2 money earned and 4 cars sold. Row 7 is minute 6,
    // the very end of the run, so it must agree with the final report.
    EXPECT_EQ(timeline[7][1], std::to_string(report["money"].get<int>()));
    EXPECT_EQ(timeline[7][2], std::to_string(report["moneyEarned"].get<int>()));
    EXPECT_EQ(timeline[7][4], std::to_string(report["carsSold"].get<int>()));

    const auto milestones = ReadCsv(dir / "sim/milestones.csv");
    ASSERT_GT(milestones.size(), 1u) << ReadText(dir / "sim/milestones.csv");
    EXPECT_EQ(milestones[0], (std::vector<std::string>{"seconds", "kind", "name", "stage"}));
    // Later rows overwrite earlier ones, so each key is left with the stage of its last milestone.
    std::map<std::string, int> lastStage;
    double previous = 0.0;
    for (std::size_t i = 1; i < milestones.size(); ++i) {
        const double seconds = std::stod(milestones[i][0]);
        EXPECT_GE(seconds, previous) << "in the order they happened";
        EXPECT_LE(seconds, 360.0);
        previous = seconds;
        lastStage[milestones[i][2]] = std::stoi(milestones[i][3]);
    }
    for (const auto& [key, stage] : report["upgrades"].items()) {
        // A key still at stage 0 was never bought and needs no milestone. For a bought key without
        // one, the map lookup gives 0, which fails the comparison.
        if (stage.get<int>() > 0) {
            EXPECT_EQ(lastStage[key], stage.get<int>()) << key;
        }
    }

    const nlohmann::json summary = nlohmann::json::parse(ReadText(dir / "sim/summary.json"));
    EXPECT_EQ(summary["stateHash"], report["stateHash"]);
    // The CSV has a header row that the JSON list lacks, hence the minus one.
    EXPECT_EQ(summary["milestones"].size(), milestones.size() - 1);
    ASSERT_EQ(summary["perHour"].size(), 1u) << summary;
    // The run is shorter than an hour, so its single entry covers all of it and must equal the
    // total.
    EXPECT_EQ(summary["perHour"][0]["moneyEarned"], report["moneyEarned"]) << summary;
}

// Two runs of one seed end in one state; a state that differs in a single saved key hashes differently.
TEST(Simulation, TheStateHashIsTheSameForTheSameSeedAndTellsStatesApart) {
    TempDir dir;
    std::string hashes[2];
    for (int i = 0; i < 2; ++i) {
        ProcessResult run = RunGearyard("simulate --hours 0.05 --seed 11 --report --out " +
                                            (dir / ("run" + std::to_string(i))).string(),
                                        dir);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        hashes[i] = nlohmann::json::parse(run.out)["stateHash"];
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    // The files are compared as text, so the runs must agree along the way and in number format,
    // not just in their final state.
    EXPECT_EQ(ReadText(dir / "run0/timeline.csv"), ReadText(dir / "run1/timeline.csv"));
    EXPECT_EQ(ReadText(dir / "run0/milestones.csv"), ReadText(dir / "run1/milestones.csv"));

    // Seed and length stay as above, so the one saved value given through --prefs is all that sets
    // this run apart.
    std::ofstream(dir / "richer.json") << R"({"PlayerMoney": 1})";
    ProcessResult richer = RunGearyard("simulate --hours 0.05 --seed 11 --report --prefs " +
                                           (dir / "richer.json").string() + " --out " + (dir / "richer").string(),
                                       dir);
    ASSERT_EQ(richer.exitCode, 0) << richer.err;
    EXPECT_NE(nlohmann::json::parse(richer.out)["stateHash"], hashes[0]);
}

// Half the price of the first area to unlock, on a save that has paid four fifths of it: the compared run
// opens GREEN sooner, and --compare says so, naming the milestone and by how much it moved.
TEST(Simulation, HalvingTheFirstAreaPriceMovesTheGreenUnlockEarlier) {
    TempDir dir;
    // half.json is one side of the comparison, against the built-in values; start.json is given
    // once through --prefs as the starting save.
    std::ofstream(dir / "half.json") << R"({"Area1UnlockPrice": 10000})";
    std::ofstream(dir / "start.json") << R"({"UnlockableArea_Area2": 80.0})";
    const std::string args = "simulate --hours 0.2 --seed 5 --prefs " + (dir / "start.json").string() + " --out " +
                             (dir / "cmp").string() + " --compare builtin " + (dir / "half.json").string();
    ProcessResult run = RunGearyard(args, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each compared side writes to its own subfolder, "builtin" or the file name without its
    // extension. A side that never opens GREEN gives -1, which the assertions below turn into a
    // failure; without them, a -1 for the half price would pass as the earlier time.
    const auto unlockAt = [&dir](const std::string& side) {
        for (const auto& row : ReadCsv(dir / "cmp" / side / "milestones.csv")) {
            if (row.size() > 2 && row[1] == "unlock" && row[2] == "GREEN") return std::stod(row[0]);
        }
        return -1.0;
    };
    const double builtin = unlockAt("builtin");
    const double half = unlockAt("half");
    ASSERT_GT(builtin, 0.0) << ReadText(dir / "cmp/builtin/milestones.csv");
    ASSERT_GT(half, 0.0) << ReadText(dir / "cmp/half/milestones.csv");
    EXPECT_LT(half, builtin);
    EXPECT_NE(run.out.find("unlock GREEN moved from "), std::string::npos) << run.out;
    // The plus in the format forces a sign, so an unlock 45 seconds sooner is looked for as
    // "(-45.0 s)".
    EXPECT_NE(run.out.find(fmt::format("({:+.1f} s)", half - builtin)), std::string::npos) << run.out;
}

// A summary the run no longer reproduces fails it, naming the milestone that moved; the same one passes.
TEST(Simulation, ExpectFailsNamingWhatMoved) {
    TempDir dir;
    const std::string out = " --out " + (dir / "first").string();
    ProcessResult first = RunGearyard("simulate --hours 0.05 --seed 2" + out, dir);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    nlohmann::json summary = nlohmann::json::parse(ReadText(dir / "first/summary.json"));
    // The test shifts the first milestone, so the run must be long enough to reach one.
    ASSERT_FALSE(summary["milestones"].empty()) << summary;
    std::ofstream(dir / "same.json") << summary.dump();
    // This is a reference into summary, so changing it changes what the second dump writes.
    // same.json has to be written before that.
    nlohmann::json& moved = summary["milestones"][0];
    const double was = moved["seconds"].get<double>();
    moved["seconds"] = was + 30.0;
    std::ofstream(dir / "moved.json") << summary.dump();

    const std::string again = "simulate --hours 0.05 --seed 2 --out " + (dir / "again").string() + " --expect ";
    ProcessResult same = RunGearyard(again + (dir / "same.json").string(), dir);
    EXPECT_EQ(same.exitCode, 0) << same.err;
    ProcessResult differs = RunGearyard(again + (dir / "moved.json").string(), dir);
    EXPECT_EQ(differs.exitCode, 1) << differs.err;
    const std::string label = moved["kind"].get<std::string>() + " " + moved["name"].get<std::string>();
    EXPECT_NE(differs.err.find(label), std::string::npos) << differs.err;
    // The edited file expects the milestone at was + 30 while the run still reaches it at was, so
    // the reported move is was - (was + 30) = -30.
    EXPECT_NE(differs.err.find("(-30.0 s)"), std::string::npos) << differs.err;
    // The message also has to give the path of the summary this run wrote, so that it can be
    // looked at beside the expected one.
    EXPECT_NE(differs.err.find((dir / "again/summary.json").string()), std::string::npos) << differs.err;
}

TEST(Simulation, BadOptionsAreRefusedNamingTheOption) {
    TempDir dir;
    const std::string out = " --out " + (dir / "sim").string();
    struct Case {
        std::string args;
        int exitCode;
        std::string mentions;
    };
    // Two kinds of refusal are told apart: a bad option value or combination exits with 2 and
    // names the option, while a file that is not there exits with 1 and names the file. --compare
    // takes two sides, so one alone is refused, and it cannot be joined with --save.
    const Case cases[] = {
        {"simulate --hours 0" + out, 2, "--hours"},
        {"simulate --hours -1" + out, 2, "--hours"},
        {"simulate --hours many" + out, 2, "--hours"},
        {"simulate --seed -4" + out, 2, "--seed"},
        {"simulate --compare builtin" + out, 2, "--compare"},
        {"simulate --out ''", 2, "--out"},
        {"simulate --compare builtin builtin --save " + (dir / "save.db").string() + out, 2, "--save"},
        {"simulate --compare builtin " + (dir / "missing.json").string() + out, 1, "missing.json"},
        {"simulate --remote-config " + (dir / "missing.json").string() + out, 1, "missing.json"},
        {"simulate --prefs " + (dir / "missing.json").string() + out, 1, "missing.json"},
    };
    for (const Case& c : cases) {
        ProcessResult run = RunGearyard(c.args, dir);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.args << "\n" << run.err;
    }
    // Both files are valid JSON of the wrong shape: a list where an object of keys belongs, and an
    // object where a plain value belongs. They fail with 1, as a missing file does.
    std::ofstream(dir / "list.json") << R"([1, 2])";
    std::ofstream(dir / "nested.json") << R"({"PlayerMoney": {"a": 1}})";
    for (const char* prefs : {"list.json", "nested.json"}) {
        ProcessResult run = RunGearyard("simulate --prefs " + (dir / prefs).string() + out, dir);
        EXPECT_EQ(run.exitCode, 1) << prefs << "\n" << run.err;
        EXPECT_NE(run.err.find(prefs), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace gy::test
