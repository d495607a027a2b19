#pragma once

#include "carrying/IRunnerGate.h"
#include "platform/scene/Component.h"

namespace gy {

class RunnerLevelGenerator;

// The trigger in a start island's garage that takes an empty-handed player into this gate's level. Only a
// level standing in the world can be entered: the gate of the level at the play area is shut.
class RunnerLevelEnterGate : public Component, public IRunnerGate {
public:
    RunnerLevelGenerator* runnerLevelGenerator = nullptr;

    bool CanEnter() const override;
    // Swaps this gate's level onto the play area, unless the player is already in a run.
    void EnterGate() override;
    // Puts the player, standing still, at the play area's start, with the run's start camera.
    void PlacePlayerAtRunStart(Player& player) override;
    // Switches the gate's trigger off, for good: a rebuilt level comes with new gates.
    void Close();

    // Listed while enabled (EnabledSet), so looking for a gate to enter walks only the gates.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gy
