/*
 * Gives physics layers 8, 9 and 10 their names in the PhysicsLayers table.
 */
#include "content/GameLayers.h"

#include "platform/physics/PhysicsLayers.h"

namespace gy {

void GameLayers::Define() {
    PhysicsLayers::Define(ConveyorItem, "ConveyorItem");
    PhysicsLayers::Define(Player, "Player");
    PhysicsLayers::Define(Money, "Money");
}

}  // namespace gy
