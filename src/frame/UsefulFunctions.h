#pragma once

#include <string>

namespace gy {

// General number formatters (the HUD uses GameEconomy::GetMoneyText instead).
class UsefulFunctions {
public:
    // 1234 → "1.234K": thousands, millions and billions with the quotient in up to 15 significant digits;
    // below 1000 and every negative amount as the plain number.
    static std::string FormatMoney(double money);
    // 0.25 → "25%" (or "25" without the sign); halves round to the even neighbour.
    static std::string GetPercentString(float f, bool includeSign);
};

}  // namespace gy
