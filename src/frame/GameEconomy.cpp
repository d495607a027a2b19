/*
 * Keeps the balance in PlayerPrefs and turns amounts into short text. A change reads the stored
 * value, clamps the sum, writes it back and only then tells subscribers, so a handler that reads
 * the balance sees the new one.
 */
#include "frame/GameEconomy.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "frame/HapticManager.h"
#include "platform/storage/PlayerPrefs.h"

namespace gy {

namespace {
constexpr const char* kPlayerMoney = "PlayerMoney";

// |money| ÷ divisor with at most `decimals` digits after the mark, half away from zero, trailing zeros dropped.
std::string ScaledText(std::int64_t money, std::int64_t divisor, int decimals, char unit) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::int64_t magnitude = std::llabs(money);
    // Adding half the divisor before dividing rounds half up, all in integers: 1,250 with divisor
    // 1,000 and one decimal gives 26,000 / 2,000 = 13, shown as 1.3K.
    const std::int64_t units = (magnitude * scale * 2 + divisor) / (divisor * 2);
    std::int64_t fraction = units % scale;
    int digits = decimals;
    // Each dropped zero also shortens the padding width: 1,200,000 has fraction 20 at two digits,
    // which becomes 2 at one, giving 1.2M.
    while (digits > 0 && fraction % 10 == 0 && fraction != 0) {
        fraction /= 10;
        --digits;
    }
    const char* sign = money < 0 ? "-" : "";
    if (fraction == 0) return fmt::format("{}{}{}", sign, units / scale, unit);
    // Padding keeps leading zeros: 1,050,000 has fraction 5 at two digits and must read 1.05M, not
    // 1.5M.
    return fmt::format("{}{}.{:0{}}{}", sign, units / scale, fraction, digits, unit);
}
}  // namespace

// Money never goes below 0, so a negative amount in the save is damage, not a debt.
int GameEconomy::PlayerMoney() {
    return PlayerPrefs::GetIntWithin(kPlayerMoney, 0, 0, std::numeric_limits<int>::max());
}

void GameEconomy::AdjustPlayerMoney(int amount) {
    HapticManager::Haptic(HapticType::SoftImpact);
    const int old = PlayerMoney();
    // Summed in 64 bits, since an int sum could overflow before the clamp sees it.
    const std::int64_t sum = static_cast<std::int64_t>(old) + amount;
    const int updated = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    PlayerPrefs::SetInt(kPlayerMoney, updated);
    // The flag is false when the balance stays the same, as when spending at 0.
    if (OnPlayerMoneyUpdate.HasSubscribers()) OnPlayerMoneyUpdate.Raise(updated, updated > old);
}

bool GameEconomy::HasPlayerEnoughMoney(int amount) { return PlayerMoney() >= amount; }

std::string GameEconomy::GetMoneyText(int money) {
    // Widened first because the lowest int has no positive counterpart in 32 bits.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(money));
    if (magnitude <= 999) return fmt::format("{}", money);
    if (magnitude <= 999'999) return ScaledText(money, 1'000, 1, 'K');
    if (magnitude <= 999'999'999) return ScaledText(money, 1'000'000, 2, 'M');
    return ScaledText(money, 1'000'000'000, 3, 'B');
}

}  // namespace gy
