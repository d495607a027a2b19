/*
 * Turns argv into a CommandLine with CLI11. Validators refuse bad text before it is stored, and
 * ParseCommandLine then works out the settings that depend on others. The top-level options and
 * those of simulate write into the same CommandLine and the same seed text, so one conversion
 * after parsing serves both. The simulate overrides come last because they must replace whatever
 * the plain options set.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gy {

namespace {

// Every example writes state, so every example names a throw-away save.
constexpr const char* kExamples =
    "Examples (each with a throw-away save, so a player's own save is never touched):\n"
    "  gearyard --save /tmp/gy.db\n"
    "  gearyard --headless --bot --seconds 600 --report --seed 7 --save /tmp/gy.db\n"
    "  gearyard --headless --bot --screenshot /tmp/factory.png --frames 3000 --save /tmp/gy.db\n"
    "  gearyard simulate --hours 4 --seed 7 --out /tmp/sim";

// A check that passes when `accepts` holds for the whole text, else names what the option wants.
template <typename Accepts>
CLI::Validator Check(const char* wants, Accepts accepts) {
    // CLI11 takes an empty string as success and other text as the error message. The closure
    // keeps the wants pointer, so pass a string literal or something that lives as long.
    return CLI::Validator(
        [wants, accepts](std::string& text) {
            return accepts(text) ? std::string() : std::string(wants) + " (got \"" + text + "\")";
        },
        "", "");
}

bool IsSeconds(const std::string& text) {
    // Empty text has to be refused first: strtod would return 0 with end at the terminator, and
    // the tests below would pass.
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Requiring the terminator at end rejects 10x, and isfinite rejects inf and nan, which strtod
    // itself accepts. 0, 2.5 and 1e3 pass.
    return *end == '\0' && std::isfinite(value) && value >= 0.0;
}

// Digits only, no sign, no spaces, and within the range of T.
template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The empty test must precede front(), which needs a character. The minus test matters for
    // signed types, where from_chars would accept -5. Trailing text as in 12a leaves end short of
    // last, and a value too large for T sets error.
    if (text.empty() || text.front() == '-' || error != std::errc() || end != last) return std::nullopt;
    return value;
}

bool IsSeed(const std::string& text) { return WholeNumber<std::uint64_t>(text).has_value(); }

// A failed conversion becomes 0 and is refused just as a given 0 is, so 1 is the least count
// accepted.
bool IsFrameCount(const std::string& text) { return WholeNumber<int>(text).value_or(0) > 0; }

bool IsPath(const std::string& text) { return !text.empty(); }

// IsSeconds goes first, so the second strtod reads text already known to be a finite number.
// Unlike --seconds, 0 is refused here.
bool IsHours(const std::string& text) { return IsSeconds(text) && std::strtod(text.c_str(), nullptr) > 0.0; }

// The options of `simulate`. The run itself is always headless, played by the bot, on its own save (a
// throw-away one unless --save names one), with a fixed seed unless --seed names another.
void AddSimulateCommand(CLI::App& app, CommandLine& out, std::string& seed, const CLI::Validator& path) {
    CLI::App* simulate = app.add_subcommand(
        "simulate", "Let the autopilot play headless and write the economy's timeline, milestones and summary");
    simulate->footer(
        "Writes timeline.csv, milestones.csv and summary.json into --out; with --compare, one folder per\n"
        "configuration inside it. \"builtin\" in --compare stands for the built-in tables.");
    // This flag is what switches on the overrides at the end of ParseCommandLine.
    simulate->parse_complete_callback([&out] { out.simulation.requested = true; });
    simulate->add_option("--hours", out.simulation.hours, "Game hours to play (default 4)")
        ->type_name("HOURS")
        ->check(Check("must be a number of hours above 0", IsHours));
    simulate->add_option("--seed", seed, "Seed the random generator (default 0)")
        ->type_name("N")
        ->check(Check("must be a whole number from 0 to 18446744073709551615", IsSeed));
    simulate->add_option("--remote-config", out.remoteConfigPath, "Play with this remote configuration")
        ->type_name("PATH")
        ->check(path);
    CLI::Option* save = simulate->add_option("--save", out.savePath, "Play on this save (default: a throw-away one)")
                            ->type_name("PATH")
                            ->check(path);
    simulate->add_option("--prefs", out.simulation.prefsPath, "Write these saved keys (a JSON object) first")
        ->type_name("PATH")
        ->check(path);
    simulate->add_option("--out", out.simulation.outDir, "Write the tables into this folder (default: sim)")
        ->type_name("DIR")
        ->check(path);
    // Each configuration plays on a throw-away save of its own, so the two start alike.
    simulate->add_option("--compare", out.simulation.compare, "Play two remote configurations and print what moved")
        ->type_name("PATH")
        ->expected(2)
        ->check(path)
        ->excludes(save);
    simulate->add_option("--expect", out.simulation.expectedSummaryPath,
                         "Compare the run with this summary.json; exit 1 naming what moved")
        ->type_name("PATH")
        ->check(path);
    simulate->add_flag("--report", out.report, "Also print the run's JSON report, stateHash included");
}

}  // namespace

// Fields whose options are absent keep the values they came with, so the defaults hold only if the
// caller passes a fresh CommandLine.
std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App app{"Gearyard: run a car factory, race for more cars."};
    app.footer(kExamples);
    const CLI::Validator path = Check("needs a file path", IsPath);
    app.add_flag("--headless", out.headless, "Run without a window on a virtual clock");
    app.add_option("--seconds", out.seconds, "Quit after this many seconds of game time (0: start and quit)")
        ->type_name("SECONDS")
        ->check(Check("must be a number of seconds, 0 or more", IsSeconds));
    // Kept as text so that an absent seed, still empty after parsing, can be told from a given 0.
    std::string seed;
    app.add_option("--seed", seed, "Seed the random generator so a run can be repeated")
        ->type_name("N")
        ->check(Check("must be a whole number from 0 to 18446744073709551615", IsSeed));
    app.add_option("--save", out.savePath, "Use this save file instead of the default one")
        ->type_name("PATH")
        ->check(path);
    app.add_option("--remote-config", out.remoteConfigPath, "Read remote configuration from this JSON file")
        ->type_name("PATH")
        ->check(path);
    app.add_option("--ads", out.adsMode, "House-ad availability")->check(CLI::IsMember({"always", "never", "random"}));
    app.add_flag("--report", out.report, "Print a JSON summary with every saved key at exit");
    app.add_flag("--bot", out.bot, "Let the autopilot play");
    auto* screenshot =
        app.add_option("--screenshot", out.screenshotPath, "Play --frames frames, write the last as a PNG here, quit")
            ->type_name("PATH")
            ->check(path);
    auto* frames = app.add_option("--frames", out.screenshotFrames, "Frames to play before the screenshot")
                       ->type_name("N")
                       ->check(Check("must be a whole number of frames, 1 or more", IsFrameCount));
    // The pair of needs calls makes --frames and --screenshot valid together or not at all.
    frames->needs(screenshot);
    screenshot->needs(frames);
    AddSimulateCommand(app, out, seed, path);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first, or --help would end
        // with code 2. The exit call prints the help and returns 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // One line naming the option and what it wants; the usage is a --help away.
        std::fprintf(stderr, "gearyard: %s\n", e.what());
        return 2;
    }
    if (!seed.empty()) {
        // The optional cannot be empty here, because IsSeed accepted the same text through the
        // same conversion.
        out.seed = *WholeNumber<std::uint64_t>(seed);
        out.seedGiven = true;
    }
    // These assignments override --headless, --bot and --seconds. Marking the seed as given
    // without touching its value leaves the default 0 in force when --seed is absent. The default
    // 4 hours become 14400 seconds.
    if (out.simulation.requested) {
        out.headless = true;
        out.bot = true;
        out.seedGiven = true;  // a simulation is always repeatable
        out.seconds = out.simulation.hours * 3600.0;
    }
    return std::nullopt;
}

}  // namespace gy
