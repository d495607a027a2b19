#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace gy {

std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App app{"Gearyard: run a car factory, race for more cars."};
    app.add_flag("--headless", out.headless, "Run without a window on a virtual clock");
    app.add_option("--seconds", out.seconds, "Quit after this many seconds of game time")->check(CLI::PositiveNumber);
    app.add_option("--seed", out.seed, "Seed the random generator so a run can be repeated");
    app.add_option("--save", out.savePath, "Use this save file instead of the default one");
    app.add_option("--remote-config", out.remoteConfigPath, "Read remote configuration from this JSON file");
    app.add_option("--ads", out.adsMode, "House-ad availability")->check(CLI::IsMember({"always", "never", "random"}));
    app.add_flag("--report", out.report, "Print a JSON summary with every saved key at exit");
    app.add_flag("--bot", out.bot, "Let the autopilot play");
    auto* screenshot = app.add_option("--screenshot", out.screenshotPath, "Render, write a PNG here and quit");
    app.add_option("--frames", out.screenshotFrames, "Frames to render before the screenshot")
        ->check(CLI::PositiveNumber)
        ->needs(screenshot);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    out.seedGiven = app.count("--seed") > 0;
    return std::nullopt;
}

}  // namespace gy
