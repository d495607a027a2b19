#pragma once

#include "platform/scene/Component.h"

namespace gy {

class IdleCollider;

// Turns the vehicle's contacts during a run into the game's actions: loose cars join the line, obstacles
// knock it off, gates act on it, and the end trigger ends the run.
class PlayerRunnerCollisionDetector : public Component {
public:
    bool isActive = false;
    IdleCollider* _idleCollider = nullptr;

    void OnTriggerEnter(Collider& other) override;

    // The end of a run: completes the level, puts the player back in idle mode, delivers every car still
    // in the line to the played level's drop zone, and gives the view back.
    void EndRun();
};

}  // namespace gy
