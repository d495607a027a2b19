#pragma once

#include "app/CommandLine.h"
#include "app/RunObserver.h"

namespace gy {

// Opens the save, starts the engine with the game's content, runs the main loop (in a window or headless)
// and prints the report. Returns the process exit code.
int RunGame(const CommandLine& options);
// The same, headless, with `observer` watching every frame.
int RunGame(const CommandLine& options, RunObserver* observer);

}  // namespace gy
