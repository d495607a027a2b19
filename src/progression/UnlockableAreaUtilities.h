#pragma once

#include <string_view>

namespace gy {

// The saved payment progress of unlockable areas (a percentage, 0 … 100) and their prices by area level.
class UnlockableAreaUtilities {
public:
    static float GetProgression(std::string_view id);
    static void SetProgression(std::string_view id, float value);
    static int GetUnlockPrice(int level);
};

}  // namespace gy
