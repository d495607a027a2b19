/*
 * Parses the command line, returns early if that yields an exit code, then runs the simulation or
 * the game.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/Simulation.h"

int main(int argc, char** argv) {
    gy::CommandLine options;
    if (auto exitCode = gy::ParseCommandLine(argc, argv, options)) return *exitCode;
    if (options.simulation.requested) return gy::RunSimulation(options);
    return gy::RunGame(options);
}
