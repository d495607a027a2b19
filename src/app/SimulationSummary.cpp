/*
 * Condenses a record into a JSON summary and lists the differences between two such summaries.
 * BuildSummary rounds the times, has Hour work out each game hour and copies the closing figures
 * from the report. The comparing side works on JSON alone, so a summary read from a file serves as
 * well as one just built. It matches milestones by label, the other figures by key or hour
 * position, and passes unequal figures to Compare, which appends a line. No state is kept between
 * calls.
 */
#include "app/SimulationSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace gy {

namespace {

using nlohmann::json;

// Game time to the hundredth: the clock counts in float frames, whose noise is no news.
double Hundredths(double seconds) { return std::round(seconds * 100.0) / 100.0; }

// Goes through MilestoneLabel so that labels from JSON match those made from a record. A stage
// that is absent or not an integer is left off.
std::string Label(const json& milestone) {
    SimulationRecord::Milestone m{milestone.value("seconds", 0.0), milestone.value("kind", ""),
                                  milestone.value("name", ""), std::nullopt};
    if (milestone.contains("stage") && milestone["stage"].is_number_integer()) m.stage = milestone["stage"].get<int>();
    return MilestoneLabel(m);
}

// Earned money at the end of a game minute, from the last row at or before it.
std::int64_t EarnedBy(const std::vector<SimulationRecord::Minute>& timeline, int minute) {
    std::int64_t earned = 0;
    for (const SimulationRecord::Minute& row : timeline) {
        // Relies on rows being in minute order. With no row at or before the minute the result is
        // 0.
        if (row.minute > minute) break;
        earned = row.earned;
    }
    return earned;
}

json Hour(const SimulationRecord& record, int hour, double runSeconds) {
    const double from = hour * 3600.0;
    const double to = std::min(from + 3600.0, runSeconds);
    // With a run of 1.5 hours, hour index 1 spans 3600 to 5400 s, so lastMinute is 90 and the
    // money earned is the total at minute 90 less that at minute 60.
    const int lastMinute = static_cast<int>(std::lround(to / 60.0));
    json entry = {{"hour", hour + 1},
                  {"moneyEarned", EarnedBy(record.timeline, lastMinute) - EarnedBy(record.timeline, hour * 60)}};
    // The waits: from the start to the first milestone, between each two, and from the last to the end.
    double waitStart = 0.0;
    std::string after = "start";
    // Below any real length, so the first wait that touches the hour is taken, even one of zero
    // seconds.
    json longest = {{"longestWaitSeconds", -1.0}};
    const auto consider = [&](double waitEnd, const json& before) {
        const double length = waitEnd - waitStart;
        // A wait counts whole in each hour it overlaps: one from 3000 to 7500 s gives 4500 s to
        // the first, second and third hours. Touching the hour's edge is not enough, and on a tie
        // the earlier wait stays.
        if (waitStart < to && waitEnd > from && Hundredths(length) > longest["longestWaitSeconds"].get<double>()) {
            longest = {{"longestWaitSeconds", Hundredths(length)},
                       {"waitFrom", Hundredths(waitStart)},
                       {"after", after},
                       {"before", before}};
        }
    };
    // Needs milestones in time order, as each one ends a wait and starts the next.
    for (const SimulationRecord::Milestone& milestone : record.milestones) {
        consider(milestone.seconds, MilestoneLabel(milestone));
        waitStart = milestone.seconds;
        after = MilestoneLabel(milestone);
    }
    // The last wait is ended by the run itself, so its "before" is null.
    consider(runSeconds, nullptr);
    entry.update(longest);
    return entry;
}

std::string Signed(double value) { return fmt::format("{:+.1f}", value); }

// Null stands for a figure one side lacks. Two integers get a whole difference, as in 120 -> 150
// (+30), other number pairs one decimal, and anything else just the two values.
void Compare(std::vector<std::string>& lines, const std::string& what, const json& before, const json& after) {
    if (before == after) return;
    std::string line = fmt::format("{}: {} -> {}", what, before.dump(), after.dump());
    if (before.is_number_integer() && after.is_number_integer()) {
        line += fmt::format(" ({:+d})", after.get<std::int64_t>() - before.get<std::int64_t>());
    } else if (before.is_number() && after.is_number()) {
        line += " (" + Signed(after.get<double>() - before.get<double>()) + ")";
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::string GameClock(double seconds) {
    const double whole = std::floor(std::max(0.0, seconds));
    const long total = static_cast<long>(whole);
    const double fraction = std::max(0.0, seconds) - whole;
    // Width 4 counts the point and the decimal, so 65.5 s gives the tail 05.5 and reads 1:05.5.
    const std::string tail = fmt::format("{:04.1f}", total % 60 + fraction);
    if (total >= 3600) return fmt::format("{}:{:02}:{}", total / 3600, total % 3600 / 60, tail);
    return fmt::format("{}:{}", total / 60, tail);
}

json BuildSummary(const SimulationRecord& record, const json& report, double hours, std::uint64_t seed) {
    json milestones = json::array();
    for (const SimulationRecord::Milestone& m : record.milestones) {
        json entry = {{"seconds", Hundredths(m.seconds)}, {"kind", m.kind}, {"name", m.name}};
        if (m.stage) entry["stage"] = *m.stage;
        milestones.push_back(std::move(entry));
    }
    const double runSeconds = hours * 3600.0;
    json perHour = json::array();
    // A started hour gets an entry: 1.5 hours gives two, the second covering 30 minutes.
    for (int hour = 0; hour * 3600.0 < runSeconds; ++hour) perHour.push_back(Hour(record, hour, runSeconds));
    json final = json::object();
    for (const char* key : {"money", "moneyEarned", "moneySpent", "moneySpentOnUpgrades", "carsProduced", "carsSold",
                            "boxesDelivered", "boxesDeliveredByWorkers"}) {
        // Figures the report lacks are left out rather than written as 0, and a null report
        // contains none.
        if (report.contains(key)) final[key] = report[key];
    }
    final["areasOpen"] = record.timeline.empty() ? 1 : record.timeline.back().areasOpen;
    return {{"hours", hours},
            {"seed", seed},
            {"milestones", std::move(milestones)},
            {"perHour", std::move(perHour)},
            {"final", std::move(final)},
            {"stateHash", report.is_object() ? report.value("stateHash", "") : ""}};
}

std::vector<std::string> MilestoneChanges(const json& before, const json& after) {
    struct Pair {
        std::optional<double> before, after;
    };
    std::map<std::string, Pair> byLabel;
    // The member pointer picks which side of the pair to fill, so one lambda serves both
    // summaries.
    const auto collect = [&byLabel](const json& summary, std::optional<double> Pair::*side) {
        if (!summary.contains("milestones") || !summary["milestones"].is_array()) return;
        for (const json& milestone : summary["milestones"]) {
            std::optional<double>& at = byLabel[Label(milestone)].*side;
            // Keeps the first time listed for a label, so a milestone that repeats is compared by
            // its first occurrence.
            if (!at) at = milestone.value("seconds", 0.0);
        }
    };
    collect(before, &Pair::before);
    collect(after, &Pair::after);
    std::vector<std::pair<double, std::string>> changes;
    for (const auto& [label, pair] : byLabel) {
        if (pair.before && pair.after) {
            if (*pair.before == *pair.after) continue;
            // The first element is just the sort key. A moved milestone is placed at the earlier
            // of its two times: one going from 300 to 240 s sorts at 240.
            changes.emplace_back(std::min(*pair.before, *pair.after),
                                 fmt::format("{} moved from {} to {} ({} s)", label, GameClock(*pair.before),
                                             GameClock(*pair.after), Signed(*pair.after - *pair.before)));
        } else if (pair.before) {
            changes.emplace_back(*pair.before, fmt::format("{} no longer happens (was at {})", label, GameClock(*pair.before)));
        } else {
            changes.emplace_back(*pair.after, fmt::format("{} is new, at {}", label, GameClock(*pair.after)));
        }
    }
    // Stable, so changes at equal times stay in the label order of the map.
    std::stable_sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    for (auto& change : changes) lines.push_back(std::move(change.second));
    return lines;
}

std::vector<std::string> SummaryChanges(const json& before, const json& after) {
    std::vector<std::string> lines = MilestoneChanges(before, after);
    // A missing key reads as null, so a figure on one side only is still reported, and one missing
    // on both is not.
    for (const char* key : {"hours", "seed"}) Compare(lines, key, before.value(key, json()), after.value(key, json()));
    // A named value because the references below may bind to it and need it to live through the
    // loop.
    const json noHours = json::array();
    const json& hoursBefore = before.contains("perHour") ? before["perHour"] : noHours;
    const json& hoursAfter = after.contains("perHour") ? after["perHour"] : noHours;
    // Runs to the longer list. An hour the other summary lacks becomes an empty object, so its
    // figures show against null.
    for (std::size_t i = 0; i < std::max(hoursBefore.size(), hoursAfter.size()); ++i) {
        const json was = i < hoursBefore.size() ? hoursBefore[i] : json::object();
        const json now = i < hoursAfter.size() ? hoursAfter[i] : json::object();
        for (const char* key : {"moneyEarned", "longestWaitSeconds"}) {
            Compare(lines, fmt::format("hour {} {}", i + 1, key), was.value(key, json()), now.value(key, json()));
        }
    }
    const json finalBefore = before.value("final", json::object());
    const json finalAfter = after.value("final", json::object());
    // Merged only to get the keys of both sides; the values are looked up again in each side
    // below.
    json keys = finalBefore;
    keys.update(finalAfter);
    for (const auto& [key, unused] : keys.items()) {
        Compare(lines, "final " + key, finalBefore.value(key, json()), finalAfter.value(key, json()));
    }
    Compare(lines, "stateHash", before.value("stateHash", json()), after.value("stateHash", json()));
    return lines;
}

}  // namespace gy
