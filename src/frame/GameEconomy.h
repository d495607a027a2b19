#pragma once

#include <string>

#include "platform/core/Signal.h"

namespace gy {

// The player's money, kept only in the saved "PlayerMoney" key (every read goes to the store).
class GameEconomy {
public:
    static int PlayerMoney();
    // Adds a signed amount with a soft haptic pulse. Spending floors at 0 and a gain stops at the largest
    // 32-bit amount, so neither direction can wrap the balance. Raises OnPlayerMoneyUpdate(new, went up).
    static void AdjustPlayerMoney(int amount);
    static bool HasPlayerEnoughMoney(int amount);
    // The short text shown for money and prices: 999, 1.2K, 1.23M, 2.147B.
    static std::string GetMoneyText(int money);

    static inline Signal<int, bool> OnPlayerMoneyUpdate;
};

}  // namespace gy
