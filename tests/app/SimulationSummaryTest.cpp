/*
 * Checks the summary and comparison functions on records built by hand, without running the game.
 * Record makes a steady timeline around the given milestones, BuildSummary turns it into JSON, and
 * MilestoneChanges and SummaryChanges compare two such summaries as lines of text. The expected
 * figures can therefore be worked out on paper.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/SimulationSummary.h"

namespace gy::test {
namespace {

using Milestone = SimulationRecord::Milestone;

// Two and a half hours: money comes in at 100 a minute, milestones at 10 min, 20 min and 110 min.
SimulationRecord Record(std::vector<Milestone> milestones) {
    SimulationRecord record;
    for (int minute = 0; minute <= 150; ++minute) {
        SimulationRecord::Minute row;
        row.minute = minute;
        // The amount is a running total, so an hour's income is a difference: the last half hour
        // has 15000 - 12000 = 3000.
        row.earned = 100 * minute;
        record.timeline.push_back(row);
    }
    record.milestones = std::move(milestones);
    return record;
}

const std::vector<Milestone> kThree = {{600.0, "hire", "npcslave_countForklifts1", 1},
                                        {1200.0, "upgrade", "conveyor_speedLine1", 1},
                                        {6600.0, "unlock", "GREEN", std::nullopt}};

// Each hour shows the longest wait touching it, counted whole, with what stands either side; a short last
// hour is counted to the end of the run, and the wait still running at the end is one too.
TEST(SimulationSummary, EachHourHasItsMoneyAndItsLongestWait) {
    const nlohmann::json summary = BuildSummary(Record(kThree), {{"stateHash", "ab"}}, 2.5, 9);
    ASSERT_EQ(summary["perHour"].size(), 3u) << summary;
    struct Expected {
        std::int64_t earned;
        double wait;
        const char* after;
        nlohmann::json before;
    };
    // The waits run 0-600, 600-1200, 1200-6600 and 6600-9000 seconds. The third, 5400 long,
    // touches hours one and two and is given whole to both. Hour three starts at 7200 but its wait
    // counts from 6600, making 2400; no milestone follows, so "before" is null.
    const Expected expected[] = {
        {6000, 5400.0, "upgrade conveyor_speedLine1 1", "unlock GREEN"},
        {6000, 5400.0, "upgrade conveyor_speedLine1 1", "unlock GREEN"},
        {3000, 2400.0, "unlock GREEN", nullptr},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& hour = summary["perHour"][i];
        EXPECT_EQ(hour["hour"], i + 1);
        EXPECT_EQ(hour["moneyEarned"], expected[i].earned) << hour;
        EXPECT_EQ(hour["longestWaitSeconds"], expected[i].wait) << hour;
        EXPECT_EQ(hour["after"], expected[i].after) << hour;
        EXPECT_EQ(hour["before"], expected[i].before) << hour;
    }
    // The whole object is compared, so a milestone without a stage must leave the key out and not
    // write null.
    EXPECT_EQ(summary["milestones"][2], (nlohmann::json{{"seconds", 6600.0}, {"kind", "unlock"}, {"name", "GREEN"}}));
    EXPECT_EQ(summary["stateHash"], "ab");
    EXPECT_EQ(summary["seed"], 9);

    const nlohmann::json quiet = BuildSummary(Record({}), {}, 1.0, 0);
    EXPECT_EQ(quiet["perHour"][0]["longestWaitSeconds"], 3600.0) << "nothing happened: the whole hour is a wait";
    EXPECT_EQ(quiet["perHour"][0]["after"], "start");
}

TEST(SimulationSummary, ChangesNameEachMilestoneThatMovedCameOrWent) {
    const nlohmann::json before = BuildSummary(Record(kThree), {{"stateHash", "aa"}, {"money", 5}}, 2.5, 1);
    std::vector<Milestone> later = kThree;
    // The time is changed before the erase, which moves GREEN from index 2 to 1.
    later[2].seconds = 6000.0;  // GREEN 10 minutes sooner
    later.erase(later.begin());
    later.push_back({8000.0, "upgrade", "conveyor_speedLine1", 2});
    const nlohmann::json after = BuildSummary(Record(later), {{"stateHash", "bb"}, {"money", 7}}, 2.5, 1);

    // The stage belongs to a milestone's identity: stage 2 of the conveyor is new, not stage 1
    // moved, and the unchanged stage 1 is not listed. 8000 seconds read as 2:13:20.0.
    EXPECT_EQ(MilestoneChanges(before, after),
              (std::vector<std::string>{"hire npcslave_countForklifts1 1 no longer happens (was at 10:00.0)",
                                        "unlock GREEN moved from 1:50:00.0 to 1:40:00.0 (-600.0 s)",
                                        "upgrade conveyor_speedLine1 2 is new, at 2:13:20.0"}));
    EXPECT_TRUE(MilestoneChanges(before, before).empty());
    EXPECT_TRUE(SummaryChanges(before, before).empty());

    // Only two lines are looked for, so other differences may be listed too. Numbers carry their
    // difference, strings only both values.
    const std::vector<std::string> all = SummaryChanges(before, after);
    for (const char* line : {"final money: 5 -> 7 (+2)", "stateHash: \"aa\" -> \"bb\""}) {
        EXPECT_NE(std::find(all.begin(), all.end(), line), all.end()) << line;
    }
}

}  // namespace
}  // namespace gy::test
