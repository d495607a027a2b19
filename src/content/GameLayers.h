#pragma once

namespace gy {

// The physics layers the game's content places things on, named before any scene builds.
struct GameLayers {
    static constexpr int ConveyorItem = 8;  // item colliders on belts and parking spots
    static constexpr int Player = 9;
    static constexpr int Money = 10;  // piles on the floor, found by the player's money collector

    static void Define();
};

}  // namespace gy
