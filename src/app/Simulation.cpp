/*
 * Plays simulated games and judges their results, for one configuration or for two side by side. A
 * single run prepares the save, plays through RunGame with a recorder attached, writes the result
 * files and can then check its summary against an expected one. A comparison starts this program
 * once per configuration, waits for each, and reads back the summary.json they leave in their
 * folders. Failures come back as a nonzero exit code, and a failed step ends the work.
 */
#include "app/Simulation.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/SimulationFiles.h"
#include "app/SimulationProgress.h"
#include "app/SimulationRecorder.h"
#include "app/SimulationSummary.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

// POSIX leaves this declaration to the program; it is handed to posix_spawn so that children
// inherit the environment.
extern char** environ;

namespace gy {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Stands in for a file name in a comparison: it skips the file check, and its child gets no
// --remote-config.
constexpr const char* kBuiltinTables = "builtin";

// Returns 1 so that callers can print the message and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "gearyard simulate: %s\n", message.c_str());
    return 1;
}

// A save of its own in a fresh temp folder, gone with everything beside it when the run is over.
class ThrowAwaySave {
public:
    ThrowAwaySave() {
        std::string pattern = (fs::temp_directory_path() / "gearyard-sim-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable string. On failure dir_ stays
        // empty, which is what made() reports.
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~ThrowAwaySave() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor. The empty check leaves nothing to remove when no folder was made.
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    ThrowAwaySave(const ThrowAwaySave&) = delete;
    ThrowAwaySave& operator=(const ThrowAwaySave&) = delete;

    bool made() const { return !dir_.empty(); }
    fs::path save() const { return dir_ / "save.db"; }

private:
    fs::path dir_;
};

// Saved keys from a JSON object, in the shape --report prints them under "prefs": whole numbers are
// integers, other numbers floats, texts texts.
std::optional<std::string> WritePrefs(const fs::path& file, const fs::path& save) {
    json prefs;
    if (auto error = ReadJsonFile(file, prefs)) return error;
    if (!prefs.is_object()) return file.string() + " must hold one JSON object of saved keys";
    // The store is local, so it is closed again before RunGame opens the same save.
    std::unique_ptr<SettingsStore> store;
    try {
        store = SettingsStore::Open(save);
    } catch (const StorageError& e) {
        return e.what();
    }
    for (const auto& [key, value] : prefs.items()) {
        // The range is checked in 64 bits before narrowing to int. A value like 3000000000 is an
        // integer but too large, matches no later branch and ends in the error. How a number is
        // written decides its type: 2 is saved as an integer, 2.0 as a float.
        if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            store->SetInt(key, value.get<int>());
        } else if (value.is_number_float()) {
            store->SetFloat(key, value.get<float>());
        } else if (value.is_string()) {
            store->SetString(key, value.get<std::string>());
        } else {
            return fmt::format("{}: \"{}\" must be a 32-bit integer, a number or a text (got {})", file.string(), key,
                               value.dump());
        }
    }
    return std::nullopt;
}

void PrintPacing(const json& summary) {
    std::printf("hour  money earned  longest wait  between\n");
    for (const json& hour : summary["perHour"]) {
        // Text here names what ended the wait; anything else means the run finished first.
        const json& before = hour["before"];
        std::printf("%4d  %12lld  %12s  %s .. %s\n", hour["hour"].get<int>(), hour["moneyEarned"].get<long long>(),
                    GameClock(hour["longestWaitSeconds"].get<double>()).c_str(),
                    hour["after"].get<std::string>().c_str(),
                    before.is_string() ? before.get<std::string>().c_str() : "(end of the run)");
    }
}

// Returns 0 for a match and 1 for a difference, so a script can use the exit code. The verdict
// goes to stderr, which keeps stdout for the table or the JSON report.
int CheckAgainst(const fs::path& expectedFile, const json& summary, const fs::path& written) {
    json expected;
    if (auto error = ReadJsonFile(expectedFile, expected)) return Fail(*error);
    const std::vector<std::string> changes = SummaryChanges(expected, summary);
    if (changes.empty()) {
        std::fprintf(stderr, "gearyard simulate: the run matches %s\n", expectedFile.string().c_str());
        return 0;
    }
    std::fprintf(stderr, "gearyard simulate: the run no longer matches %s (expected -> now):\n",
                 expectedFile.string().c_str());
    for (const std::string& change : changes) std::fprintf(stderr, "  %s\n", change.c_str());
    std::fprintf(stderr, "If the change is meant, %s is the summary to keep in its place.\n", written.string().c_str());
    return 1;
}

int SimulateOnce(const CommandLine& given) {
    const fs::path out = given.simulation.outDir;
    std::error_code error;
    fs::create_directories(out, error);
    // A folder that already exists is no error, so the error code and the check for a folder
    // decide, not the return value of create_directories.
    if (error || !fs::is_directory(out)) return Fail("cannot make the folder " + out.string());
    CommandLine options = given;
    // Declared at this level so that the folder lasts until the function returns, after the game
    // has closed the save. With a save path given it simply stays unused.
    ThrowAwaySave throwAway;
    if (options.savePath.empty()) {
        if (!throwAway.made()) return Fail("cannot make a temp folder for the save");
        options.savePath = throwAway.save().string();
    }
    // The keys must be in the save before RunGame opens it, or the game would start without them.
    if (!options.simulation.prefsPath.empty()) {
        if (auto failed = WritePrefs(options.simulation.prefsPath, options.savePath)) return Fail(*failed);
    }
    // The game's chatter would break the progress bar; its warnings and errors still show.
    Log::SetEchoLevel(LogLevel::Warning);
    // A simulation needs a length: `seconds` must hold a value by now.
    const double seconds = *options.seconds;
    SimulationProgress progress(seconds, stderr);
    SimulationRecorder recorder(progress);
    // A failed run keeps its own exit code and writes no result files.
    if (const int exitCode = RunGame(options, &recorder); exitCode != 0) return exitCode;
    progress.Finish(seconds);
    const json summary = BuildSummary(recorder.record(), recorder.report(), options.simulation.hours, options.seed);
    if (auto failed = WriteSimulationFiles(out, recorder.record(), summary)) return Fail(*failed);
    // With --report the JSON is already on stdout, and a table after it would spoil the output for
    // a program reading it.
    if (!options.report) PrintPacing(summary);
    if (!options.simulation.expectedSummaryPath.empty()) {
        // The files are written before this check, so on a difference the new summary is there to
        // replace the expected one.
        return CheckAgainst(options.simulation.expectedSummaryPath, summary, out / "summary.json");
    }
    return 0;
}

// Runs this same program on one configuration, in a process of its own: the tables a remote configuration
// changes are process-wide, so two configurations never share one.
int SimulateInChild(const CommandLine& options, const std::string& configuration, const fs::path& out) {
    // Only these settings reach the child. --compare is not among them, so the child does a single
    // run instead of comparing again.
    std::vector<std::string> args = {"gearyard", "simulate", "--hours", fmt::format("{}", options.simulation.hours),
                                     "--seed", std::to_string(options.seed), "--out", out.string()};
    if (configuration != kBuiltinTables) args.insert(args.end(), {"--remote-config", configuration});
    if (!options.simulation.prefsPath.empty()) args.insert(args.end(), {"--prefs", options.simulation.prefsPath});
    // These pointers refer into the strings of `args`, which must not change or go away before the
    // spawn. The list ends with a null pointer, as the exec family requires.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // /proc/self/exe is the running binary itself, whatever the first argument says and wherever
    // it was started from.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) {
        return Fail("cannot start a second gearyard");
    }
    int status = 0;
    // Waiting here makes the two runs of a comparison go one after the other.
    if (waitpid(child, &status, 0) != child) return Fail("lost the simulation of " + configuration);
    // A child ended by a signal has no exit status and counts as a plain failure, 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int Compare(const CommandLine& options) {
    const fs::path out = options.simulation.outDir;
    const std::string& a = options.simulation.compare[0];
    const std::string& b = options.simulation.compare[1];
    // Both names are checked before either run starts, so a mistyped second one does not cost a
    // whole first simulation.
    for (const std::string& configuration : {a, b}) {
        if (configuration != kBuiltinTables && !fs::is_regular_file(configuration)) {
            return Fail("--compare " + configuration + ": no such file");
        }
    }
    json summaries[2];
    // Each run's folder is named after its configuration, so a plot of the two says which is which.
    std::string sides[2] = {fs::path(a).stem().string(), fs::path(b).stem().string()};
    // old/config.json and new/config.json both give "config" and would write into the same folder,
    // so such pairs become "a" and "b".
    if (sides[0] == sides[1] || sides[0].empty() || sides[1].empty()) {
        sides[0] = "a";
        sides[1] = "b";
    }
    for (int i = 0; i < 2; ++i) {
        std::fprintf(stderr, "gearyard simulate: %s = %s\n", sides[i].c_str(), options.simulation.compare[i].c_str());
        // A nonzero code ends the comparison at once, because there would be no pair of summaries
        // to compare.
        if (const int exitCode = SimulateInChild(options, options.simulation.compare[i], out / sides[i])) return exitCode;
        if (auto error = ReadJsonFile(out / sides[i] / "summary.json", summaries[i])) return Fail(*error);
    }
    const std::vector<std::string> changes = MilestoneChanges(summaries[0], summaries[1]);
    std::printf("milestones of %s -> %s:\n", a.c_str(), b.c_str());
    if (changes.empty()) std::printf("  the same\n");
    for (const std::string& change : changes) std::printf("  %s\n", change.c_str());
    // The 0LL default covers a summary without the figure and also makes the result a long long,
    // as %lld needs.
    std::printf("money earned: %lld -> %lld\n", summaries[0]["final"].value("moneyEarned", 0LL),
                summaries[1]["final"].value("moneyEarned", 0LL));
    return 0;
}

}  // namespace

// The configuration file is checked before any folder or save is made, so a wrong path leaves
// nothing behind.
int RunSimulation(const CommandLine& options) {
    if (!options.remoteConfigPath.empty() && !fs::is_regular_file(options.remoteConfigPath)) {
        return Fail("--remote-config " + options.remoteConfigPath + ": no such file");
    }
    return options.simulation.compare.empty() ? SimulateOnce(options) : Compare(options);
}

}  // namespace gy
