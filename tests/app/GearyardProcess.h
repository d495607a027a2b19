#pragma once

#include <string>

#include "support/TempDir.h"

namespace gy::test {

struct ProcessResult {
    int exitCode;
    std::string out;
    std::string err;
};

constexpr int kTimeLimitSeconds = 240;

// Runs the real game program with these arguments (stderr kept in `dir`) and collects what it printed. A run
// still going after kTimeLimitSeconds is stopped and exits with 124.
ProcessResult RunGearyard(const std::string& args, const TempDir& dir);

}  // namespace gy::test
