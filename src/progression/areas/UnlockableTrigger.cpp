#include "progression/areas/UnlockableTrigger.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "carrying/Player.h"
#include "frame/GameEconomy.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/UnlockableAreaUtilities.h"
#include "sales/PlayerCurrency.h"
#include "services/AnalyticsManager.h"
#include "ui/CameraPriortyController.h"

namespace gy {

void UnlockableTrigger::SetProgression(float progression) {
    initMoney = UnlockableAreaUtilities::GetUnlockPrice(levelId);
    spawnAmount = UnlockableAreaUtilities::GetUnlockAreaSpawnMultiplier(initMoney);
    if (progression >= 100.0f) {
        gameObject().SetActive(false);
        return;
    }
    currentMoney = static_cast<int>(static_cast<float>(initMoney) - progression / 100.0f * static_cast<float>(initMoney));
    if (moneyText) moneyText->text = std::to_string(currentMoney);
    currentFillAmount = Mathf::InverseLerp(static_cast<float>(initMoney), 0.0f, static_cast<float>(currentMoney));
    UpdateUnlockableStatus(currentFillAmount);
}

void UnlockableTrigger::UpdateUnlockableStatus(float amount) {
    if (!isActive) return;
    if (fillerImage) fillerImage->fillAmount = amount;
    ShowRemaining(RemainingAt(amount));
    if (amount > 1.0f) Unlock();
}

int UnlockableTrigger::RemainingAt(float amount) const {
    // The fraction is a float sum of whole payments, good to about a millionth of the price: without some
    // slack a remaining 2 reads as 2.0003 and shows as 3. The slack stays under half a unit, so a large
    // untouched price still shows whole. Past the price the last payment overshoots; the pad then shows
    // nothing left rather than a negative price.
    const double price = static_cast<double>(initMoney);
    const double slack = std::min(std::abs(price) * 1e-6, 0.49);
    const double remaining = std::ceil(price * (1.0 - static_cast<double>(amount)) - slack);
    return static_cast<int>(std::clamp(remaining, 0.0, std::max(price, 0.0)));
}

void UnlockableTrigger::ShowRemaining(int money) {
    if (moneyText) moneyText->text = "$" + GameEconomy::GetMoneyText(money);
}

void UnlockableTrigger::Unlock() {
    AnalyticsManager::LogAreaUnlockEvent(std::to_string(levelId));
    isActive = false;
    if (OnUnlocked.HasSubscribers()) OnUnlocked.Raise();
    ReleaseCamera();
    StartCoroutine(Disappear());
}

Routine UnlockableTrigger::Disappear() {
    co_await TweenScale(transform(), 0.0f, kShrinkDuration).SetEase(Ease::InBounce);
    Destroy(&gameObject());
}

void UnlockableTrigger::ResetTimer() {
    playerWaitElapsedTime = 0.0f;
    moneySpendWaitTime = 0.0f;
}

void UnlockableTrigger::ReleaseCamera() {
    if (!cameraTrigger) return;
    cameraTrigger = false;
    if (!targetCamera) return;
    if (CameraPriortyController* controller = CameraPriortyController::Instance()) controller->ReleaseNewCamera(targetCamera);
}

void UnlockableTrigger::OnTriggerEnter(Collider& other) {
    if (!isActive || !Player::IsPlayerBody(other)) return;
    isPlayerInside = true;
    cameraTrigger = false;
    ResetTimer();
}

void UnlockableTrigger::OnTriggerExit(Collider& other) {
    if (!isActive || !Player::IsPlayerBody(other)) return;
    isPlayerInside = false;
    Log::Debug("Player Out");
    ReleaseCamera();
    if (OnExit.HasSubscribers()) OnExit.Raise();
    cameraTrigger = false;
    ResetTimer();
}

void UnlockableTrigger::Update() {
    if (!isActive || !isPlayerInside) return;
    if (Player::IsPlayerMoving()) {
        // Driving on the pad starts the wait again; payments resume once the player holds still.
        playerWaitElapsedTime = 0.0f;
        moneySpendWaitTime = 0.0f;
        return;
    }
    playerWaitElapsedTime += Time::deltaTime();
    if (playerWaitElapsedTime < playerWaitTime) return;
    if (!cameraTrigger) StartPaying();
    moneySpendWaitTime += Time::deltaTime();
    if (moneySpendWaitTime < spendInterval) return;
    const int intervals = spendInterval > 0.0f ? static_cast<int>(moneySpendWaitTime / spendInterval) : 1;
    Pay(spawnAmount * intervals);
    moneySpendWaitTime = 0.0f;
}

void UnlockableTrigger::StartPaying() {
    cameraTrigger = true;
    if (targetCamera) {
        if (CameraPriortyController* controller = CameraPriortyController::Instance()) controller->AssingNewCamera(targetCamera);
    }
    if (OnEnter.HasSubscribers()) OnEnter.Raise();
    moneySpendWaitTime = 0.0f;
}

void UnlockableTrigger::Pay(int payment) {
    // A purse short of the payment gives what it has; an empty one, or a pad with nothing to ask, waits.
    const int paid = std::min(payment, GameEconomy::PlayerMoney());
    if (paid < 1) return;
    PlayerCurrency* currency = PlayerCurrency::OfPlayer();
    if (!currency) return;
    currentFillAmount += static_cast<float>(paid) / static_cast<float>(initMoney);
    currency->SpendMoney(paid);
    if (OnMoneyUpdate.HasSubscribers()) OnMoneyUpdate.Raise(currentFillAmount * 100.0f);
    UpdateUnlockableStatus(currentFillAmount);
}

}  // namespace gy
