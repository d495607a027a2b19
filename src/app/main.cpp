#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    gy::CommandLine options;
    if (auto exitCode = gy::ParseCommandLine(argc, argv, options)) return *exitCode;
    return gy::RunGame(options);
}
