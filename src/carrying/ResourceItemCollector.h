#pragma once

#include "carrying/ProximityCollector.h"

namespace gy {

// Picks up the parked cars in reach, as many as the player's stack has room for, each with a quarter turn.
// A car is in reach when its own collider (`col`) touches the picking column.
class ResourceItemCollector : public ProximityCollector {
public:
    static constexpr float kCarTurn = 90.0f;

    void Update() override;
};

}  // namespace gy
