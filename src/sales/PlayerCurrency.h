#pragma once

#include "platform/scene/Component.h"

namespace gy {

class CurrencyUI;
class WorldMoney;

// The player's purse in the world: collected piles fly onto the vehicle and are credited on landing, and
// stations that take money spend it here. All money goes through the HUD's money counter.
class PlayerCurrency : public Component {
public:
    static constexpr float kFlightHeight = 1.0f;
    static constexpr float kFlightPower = 2.0f;
    static constexpr float kFlightDuration = 0.5f;

    // The player's own purse; nullptr (with a log line) when there is no player or it carries none.
    static PlayerCurrency* OfPlayer();

    void Awake() override;

    void GainWorldMoney(WorldMoney* worldMoney, int amount);
    void SpendMoney(int count);

private:
    static CurrencyUI* Counter();
};

}  // namespace gy
