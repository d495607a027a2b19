#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimulationRecord.h"

namespace gy {

// The figures a designer reads from a simulation, as summary.json holds them:
//   "milestones": each one's game time (`seconds`), `kind`, `name` and `stage` where it has one;
//   "hours": per game hour (the last may be short) the money earned in it and its pacing: the longest wait
//     between two milestones that falls in it (counted whole, from the milestone before to the one after,
//     or to the end of the run while nothing more happened), with the milestones on either side;
//   "final": the economy at the end; "stateHash": the state fingerprint at the end.
// Nothing in it depends on where or how fast it ran, so the same run gives the same file.
nlohmann::json BuildSummary(const SimulationRecord& record, const nlohmann::json& report, double hours,
                            std::uint64_t seed);

// What differs between the milestones of two summaries, one line each, in the order they happened: moved
// (with by how much), gone or new. Empty when they agree.
std::vector<std::string> MilestoneChanges(const nlohmann::json& before, const nlohmann::json& after);

// MilestoneChanges, then every other figure of the summaries that differs.
std::vector<std::string> SummaryChanges(const nlohmann::json& before, const nlohmann::json& after);

// Game time as a designer reads it: "m:ss.s", or "h:mm:ss.s" from an hour on.
std::string GameClock(double seconds);

}  // namespace gy
