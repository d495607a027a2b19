#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gy {

// What the player or a script asked for on the command line.
struct CommandLine {
    bool headless = false;
    std::optional<double> seconds;  // game time to run before quitting
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string savePath;  // empty: the default save location
    std::string remoteConfigPath;
    std::string adsMode = "random";
    bool report = false;
    bool bot = false;
    std::string screenshotPath;
    int screenshotFrames = 0;  // required with screenshotPath

    // `gearyard simulate`: the autopilot plays headless for a number of game hours and the run's economy is
    // written out as tables.
    struct Simulation {
        bool requested = false;
        double hours = 4.0;
        std::string outDir = "sim";
        std::string prefsPath;              // saved keys to write into the save before playing
        std::vector<std::string> compare;   // two remote configurations to play one after the other
        std::string expectedSummaryPath;    // a summary the run must reproduce
    } simulation;
};

// Parses argv. Returns an exit code to stop with (0 after --help, 2 for bad input, with the message already
// printed), or nothing to go on and play.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace gy
