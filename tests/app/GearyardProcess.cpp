/*
 * Starts the game through a shell and gathers its result: stdout comes through a pipe and stderr
 * through a numbered file, so the two never mix.
 */
#include "app/GearyardProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace gy::test {

ProcessResult RunGearyard(const std::string& args, const TempDir& dir) {
    static int runs = 0;
    const std::string errPath = (dir / ("stderr-" + std::to_string(++runs) + ".txt")).string();
    // A run that never ends fails its test (exit 124) instead of hanging the suite.
    const std::string command = "timeout " + std::to_string(kTimeLimitSeconds) + " " + GEARYARD_BINARY + " " + args +
                                " 2>" + errPath;
    ProcessResult run{-1, {}, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    // Waits for the command to end, so the stderr file is complete when read below. A shell ended
    // by a signal gives -1, as does a failed popen.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errPath);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

}  // namespace gy::test
