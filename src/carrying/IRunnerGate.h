#pragma once

namespace gy {

class Player;

// The trigger that takes the idle player into a run; the runner's entry gate implements it. The player's
// side decides whether a switch may start, keeps a second one out while it runs, and does the switch
// behind the screen fade; the gate adds the runner's own steps.
class IRunnerGate {
public:
    virtual ~IRunnerGate() = default;
    // Whether touching the gate may start a switch at all (a gate whose level is being played is shut).
    virtual bool CanEnter() const { return true; }
    // Starts the gate's runner level; called while the player is still in idle mode.
    virtual void EnterGate() = 0;
    // Once the player is in runner mode: moves it to the run's start, waits for its first touch there and
    // hands the view to the run's start camera.
    virtual void PlacePlayerAtRunStart(Player& player) = 0;
};

}  // namespace gy
