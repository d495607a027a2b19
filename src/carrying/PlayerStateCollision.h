#pragma once

#include "platform/scene/Component.h"

namespace gy {

class IdleCollider;
class IRunnerGate;

// Takes the player into a run when it touches the runner gate: only with an empty stack, only from idle
// mode, and only one switch at a time (isFade is set until the player is in the run). The level is
// completed first, the switch happens while the screen is faded out, and the run's level starts after it.
class PlayerStateCollision : public Component {
public:
    IdleCollider* _idleCollider = nullptr;
    bool isFade = false;

    bool CanEnterRunner() const;

    void OnTriggerEnter(Collider& other) override;

private:
    void EnterRunner(IRunnerGate& gate);
};

}  // namespace gy
