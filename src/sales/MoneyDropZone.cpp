#include "sales/MoneyDropZone.h"

#include <algorithm>

#include "carrying/Player.h"
#include "carrying/PlayerInsideTrigger.h"
#include "frame/GameEconomy.h"
#include "frame/Timer.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "production/RectangleDropZone.h"
#include "sales/PlayerCurrency.h"
#include "sales/WorldMoney.h"

namespace gy {

void MoneyDropZone::Awake() {
    if (!playerInsideTrigger) return;
    playerInsideTrigger->OnEnterTrigger.Add([this] { StartPaying(); });
    playerInsideTrigger->OnExitTrigger.Add([this] { StopPaying(); });
}

// The zone's trigger goes away with it, so no exit would come to stop the payments.
void MoneyDropZone::OnDisable() { StopPaying(); }

void MoneyDropZone::StartPaying() {
    Timer::Create([this] { Tick(); }, kTickInterval, kTimerId, true, -1, true);
}

void MoneyDropZone::StopPaying() { Timer::StopTimer(kTimerId); }

void MoneyDropZone::Tick() {
    if (!isActive) return;
    PlayerCurrency* currency = PlayerCurrency::OfPlayer();
    if (currency && rectangleDropZone && GameEconomy::HasPlayerEnoughMoney(kPayment)) {
        currency->SpendMoney(kPayment);
        const auto [place, forward] = rectangleDropZone->GetPositionAndRotation();
        // The pile lies on the zone, not on the vehicle, and is paid money: it must not be collected again.
        WorldMoney* pile = WorldMoney::SpawnMoneyWithJump(kPileTag, &rectangleDropZone->transform(), false,
                                                          currency->transform().position(), place, forward);
        if (pile) {
            if (pile->trigger) pile->trigger->SetEnabled(false);
            // Handed out elsewhere by the pool, it is no longer this zone's to hide.
            pile->OnPicked = [this, pile] { std::erase(worldMoneys, pile); };
            worldMoneys.push_back(pile);
        }
        rectangleDropZone->IncreaseCount();
        ++currentCount;
    }
    OnMoneyUpdate.Raise(static_cast<float>(currentCount) / static_cast<float>(unlockCount) * 100.0f);
    if (currentCount >= unlockCount) Unlock();
}

void MoneyDropZone::Unlock() {
    isActive = false;
    StopPaying();
    OnUnlocked.Raise();
    for (WorldMoney* pile : worldMoneys) pile->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void MoneyDropZone::SetProgression(float progression) {
    const float paid = Mathf::Clamp01(progression / 100.0f);
    currentCount = static_cast<int>(Mathf::Lerp(0.0f, static_cast<float>(unlockCount), paid));
    if (currentCount >= unlockCount) gameObject().SetActive(false);
}

void MoneyDropZone::SetActive(bool active) {
    isActive = active;
    gameObject().SetActive(active);
}

}  // namespace gy
