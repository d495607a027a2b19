#pragma once

namespace gy {

// The player's saved speed and capacity stages, 0 … 10; a saved value outside reads as the nearest end.
class PlayerUtilities {
public:
    static int GetPlayerSpeedStage();
    static void SetPlayerSpeedStage(int value);
    static int GetPlayerCapacityStage();
    static void SetPlayerCapacityStage(int value);
};

}  // namespace gy
