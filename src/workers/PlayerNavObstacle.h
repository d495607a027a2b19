#pragma once

#include "platform/scene/Component.h"

namespace gy {

class NavAgent;

// Keeps a navigation agent standing wherever the player's vehicle is, so that the workers' crowd steers
// round the vehicle as round another worker instead of driving through it. The player's own motion stays
// with physics: this agent only follows it and is never given a destination.
class PlayerNavObstacle : public Component {
public:
    float radius = 1.0f;  // the vehicle's half width, with a little room

    void Awake() override;
    void Update() override;

private:
    NavAgent* agent_ = nullptr;
};

}  // namespace gy
