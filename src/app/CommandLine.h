#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
};

// Parses argv. Returns an exit code to stop with (0 after --help, 2 for bad input, with the message already
// printed), or nothing to go on and play.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace gy
