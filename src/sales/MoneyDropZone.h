#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class PlayerInsideTrigger;
class RectangleDropZone;
class WorldMoney;

// Money paid in by standing still: once the player's wait completes, every 0.2 s one unit of money leaves
// the purse and a pile jumps onto the zone's grid, until unlockCount piles lie there; then the zone unlocks
// and disappears with its piles.
class MoneyDropZone : public Component {
public:
    static constexpr float kTickInterval = 0.2f;
    static constexpr int kPayment = 1;
    static constexpr const char* kTimerId = "DropZone";
    static constexpr const char* kPileTag = "WorldMoney1";

    PlayerInsideTrigger* playerInsideTrigger = nullptr;
    RectangleDropZone* rectangleDropZone = nullptr;
    int unlockCount = 100;
    int currentCount = 0;
    std::vector<WorldMoney*> worldMoneys;
    bool isActive = true;
    Signal<float> OnMoneyUpdate;  // the percentage paid
    Signal<> OnUnlocked;

    // Restores the count from a paid percentage; a full one closes the zone.
    void SetProgression(float progression);
    void SetActive(bool active);

    void Awake() override;
    void OnDisable() override;

private:
    void StartPaying();
    void StopPaying();
    void Tick();
    void Unlock();
};

}  // namespace gy
