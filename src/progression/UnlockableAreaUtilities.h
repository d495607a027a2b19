#pragma once

#include <string_view>

#include "carrying/CargoType.h"

namespace gy {

// The saved payment progress of unlockable areas (a percentage, 0 … 100 and above once unlocked), their prices
// by area level and the size of one payment.
class UnlockableAreaUtilities {
public:
    static constexpr int kPaymentsPerPrice = 60;

    static float GetProgression(std::string_view id);
    static void SetProgression(std::string_view id, float value);
    static int GetUnlockPrice(int level);
    // One payment: the price's sixtieth, truncated. The fill must pass 1, so a price takes 61 of them.
    static int GetUnlockAreaSpawnMultiplier(int unlockInit) { return unlockInit / kPaymentsPerPrice; }
    // The colours are CargoType's own; a header-only forward, so this library needs nothing linked above it.
    static Color GetColor(CargoType type) { return gy::GetColor(type); }
};

}  // namespace gy
