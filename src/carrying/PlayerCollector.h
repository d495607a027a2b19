#pragma once

#include "carrying/ProximityCollector.h"

namespace gy {

// Picks up the money piles the player drives over: each one found is told SetPicked and flies to the player.
class PlayerCollector : public ProximityCollector {
public:
    void Update() override;
};

}  // namespace gy
