#pragma once

#include <functional>

namespace gy {

// The trigger that takes the idle player into a run; the runner's entry gate implements it. The player's
// side decides whether a switch may start and keeps a second one out while it runs; the gate does the
// switch (level complete, fade, moving into the run) and calls `entered` once the player is in the run,
// before the new level is started.
class IRunnerGate {
public:
    virtual ~IRunnerGate() = default;
    virtual void TakePlayerIntoRun(std::function<void()> entered) = 0;
};

}  // namespace gy
