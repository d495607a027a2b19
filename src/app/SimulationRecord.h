#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gy {

// What a simulation saw, minute by minute and moment by moment.
struct SimulationRecord {
    // The economy at the end of one game minute (minute 0: the start).
    struct Minute {
        int minute = 0;
        int money = 0;
        std::int64_t earned = 0;
        std::int64_t spent = 0;
        int carsSold = 0;
        int boxesDelivered = 0;
        int areasOpen = 0;
        std::map<std::string, int> stages;  // every saved upgrade stage, by key
    };
    // Something a player waits for: an area unlocked ("unlock", named by its colour), an upgrade bought
    // ("upgrade", by its saved key, with the stage reached), a worker hired ("hire", the same) or a run
    // played ("run", counted from 1).
    struct Milestone {
        double seconds = 0.0;  // game time
        std::string kind;
        std::string name;
        std::optional<int> stage;
    };

    std::vector<Minute> timeline;
    std::vector<Milestone> milestones;  // in the order they happened
};

// How a milestone is named in files and messages: kind, name and stage, e.g. "upgrade conveyor_speedLine1 2".
std::string MilestoneLabel(const SimulationRecord::Milestone& milestone);

}  // namespace gy
