#pragma once

#include "app/CommandLine.h"

namespace gy {

// `gearyard simulate`: plays the autopilot headless for the asked game hours and writes the economy's
// timeline, milestones and summary; or, with --compare, plays two remote configurations and prints where
// their milestones differ. Returns the process exit code.
int RunSimulation(const CommandLine& options);

}  // namespace gy
