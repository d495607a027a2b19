/*
 * Runs the purchase flow shared by the upgrade panels. A money press goes straight to TryUpgrade,
 * while a video press only asks for the video and the upgrade follows when GiveReward hears its
 * result. Both paths meet in TryUpgrade, which pays, lets the derived prompt apply and save the
 * stage, then refreshes buttons and labels. The money and reward signals are heard only between
 * OnEnable and OnDisable.
 */
#include "progression/prompts/UpgradePrompt.h"

#include "frame/GameEconomy.h"
#include "frame/HapticManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "services/RWManager.h"
#include "ui/BetterButton.h"
#include "ui/CurrencyUI.h"
#include "ui/IUpgradeUI.h"
#include "ui/UILevelBar.h"
#include "ui/UIManager.h"

namespace gy {

// The listeners keep slot pointers, so the slots must live as long as the prompt; derived prompts
// hold them as members.
void UpgradePrompt::Awake() {
    for (UpgradeSlot* slot : slots_) {
        if (slot->moneyBtn) slot->moneyBtn->AddListener([this, slot] { MoneyOnClick(*slot); });
        if (slot->adsBtn) slot->adsBtn->AddListener([this, slot] { AdsOnClick(*slot); });
    }
    if (closeBtn) closeBtn->AddListener([this] { ClosePanel(); });
}

void UpgradePrompt::OnEnable() {
    // A video that ended while the panel was hidden never re-armed its buttons; an opening panel does.
    for (UpgradeSlot* slot : slots_) slot->canAdsClick = true;
    moneyConnection_ = GameEconomy::OnPlayerMoneyUpdate.Add(
        [this](int newMoney, bool isSpend) { OnPlayerMoneyUpdate(newMoney, isSpend); });
    if (RWManager* ads = RWManager::Instance()) {
        rewardConnection_ = ads->OnRewardedAdResultCallback.Add(
            [this](RewardedResult result, RewardType type) { GiveReward(result, type); });
        // Remembered separately because the ads manager may be absent now, and OnDisable must then
        // not remove a connection that was never made.
        rewardSubscribed_ = true;
    }
}

void UpgradePrompt::OnDisable() {
    GameEconomy::OnPlayerMoneyUpdate.Remove(moneyConnection_);
    if (rewardSubscribed_) {
        if (RWManager* ads = RWManager::Instance()) ads->OnRewardedAdResultCallback.Remove(rewardConnection_);
        rewardSubscribed_ = false;
    }
}

void UpgradePrompt::RefreshText() {
    for (UpgradeSlot* slot : slots_) {
        const int stage = Stage(*slot);
        if (slot->moneyText) {
            // The price is asked for only below the last stage, so a price table needs no entry
            // for the last one.
            slot->moneyText->text =
                stage < MaxStage(*slot) ? "$" + GameEconomy::GetMoneyText(Price(*slot)) : std::string("MAX");
        }
        if (slot->levelBar) slot->levelBar->SetLevel(stage);
    }
    RefreshValues();
}

// Both arguments are ignored and the balance is read afresh, so callers may pass placeholders just
// to refresh the buttons.
void UpgradePrompt::OnPlayerMoneyUpdate(int, bool) {
    for (UpgradeSlot* slot : slots_) RefreshButtons(*slot);
}

void UpgradePrompt::RefreshButtons(UpgradeSlot& slot) {
    CheckStage(slot);
    if (slot.isMax || IsClosed(slot)) {
        if (slot.moneyBtn) slot.moneyBtn->SetInteractable(false);
        if (slot.adsBtn) {
            slot.adsBtn->SetImmediatlyNonInterectable(true);
            slot.adsBtn->SetInteractable(false);
            slot.adsBtn->StopAnimation();
        }
        return;
    }
    // Only the money button depends on the balance; the video button stays usable for a player who
    // cannot pay.
    if (slot.moneyBtn) slot.moneyBtn->SetInteractable(GameEconomy::HasPlayerEnoughMoney(Price(slot)));
    if (slot.adsBtn) {
        slot.adsBtn->SetImmediatlyNonInterectable(false);
        slot.adsBtn->SetInteractable(true);
        slot.adsBtn->StartAnimation();
    }
}

void UpgradePrompt::CheckStage(UpgradeSlot& slot) {
    slot.isMax = Stage(slot) >= MaxStage(slot);
}

void UpgradePrompt::ClearAdsOverlays() {
    for (UpgradeSlot* slot : slots_) {
        if (slot->adsBtn) slot->adsBtn->SetImmediatlyNonInterectable(false);
    }
}

// The button is only usable when the player can pay, so the balance is not checked again.
void UpgradePrompt::MoneyOnClick(UpgradeSlot& slot) {
    TryUpgrade(slot, true);
    CheckStage(slot);
    HapticManager::Haptic(HapticType::Selection);
}

void UpgradePrompt::AdsOnClick(UpgradeSlot& slot) {
    RWManager* ads = RWManager::Instance();
    if (!slot.canAdsClick || !ads) return;
    // Cleared before the call, so that a result arriving during ShowRewarded can set it again
    // without being overwritten.
    slot.canAdsClick = false;
    bool isRewardExist = false;
    ads->ShowRewarded(slot.rewardType, isRewardExist);
}

void UpgradePrompt::TryUpgrade(UpgradeSlot& slot, bool useMoney) {
    const int nextStage = Stage(slot) + 1;
    // Tested before any payment, so a vanished target or a finished slot costs nothing. With a
    // last stage of 5, stage 4 gives 5 and passes, stage 5 gives 6 and stops.
    if (!HasTarget() || nextStage > MaxStage(slot)) {
        RefreshText();
        return;
    }
    // The price is read before the stage rises.
    const int price = useMoney ? Price(slot) : 0;
    if (useMoney) {
        UIManager* ui = UIManager::Instance();
        // The money is taken once, by the on-screen counter if there is one, otherwise directly
        // from the balance.
        if (gy::CurrencyUI* counter = ui ? ui->CurrencyUI() : nullptr) {
            counter->SpendMoney(price, true, false);
        } else {
            GameEconomy::AdjustPlayerMoney(-price);
        }
        if (slot.moneyBtn) slot.moneyBtn->PressAnimation();
    }
    Apply(slot, nextStage, !useMoney);
    // Needed even though paying may signal a balance change: a video moves no money, and a signal
    // sent during payment would come before Apply saved the new stage.
    OnPlayerMoneyUpdate(GameEconomy::PlayerMoney(), useMoney);
    RefreshText();
    if (useMoney) OnMoneyUpgrade.Raise(price);
    OnUpgraded();
}

// Each enabled prompt hears the results of all videos, so every slot is re-armed first, whatever
// the type or outcome. Only a finished video of a slot's own type goes on to upgrade it.
void UpgradePrompt::GiveReward(RewardedResult result, RewardType rewardType) {
    for (UpgradeSlot* slot : slots_) slot->canAdsClick = true;
    for (UpgradeSlot* slot : slots_) {
        if (slot->rewardType != rewardType) continue;
        if (result != RewardedResult::Finished) return;
        TryUpgrade(*slot, false);
        for (UpgradeSlot* other : slots_) {
            CheckStage(*other);
            if (other->spinnerBtn) other->spinnerBtn->SetActive(true);
        }
        HapticManager::Haptic(HapticType::Selection);
        return;
    }
}

BetterButton* UpgradePrompt::BuyableMoneyButton() {
    // A hidden panel's buttons may still be interactable from the last refresh, so visibility is
    // tested first.
    if (!gameObject().activeInHierarchy()) return nullptr;
    for (UpgradeSlot* slot : slots_) {
        if (slot->moneyBtn && slot->moneyBtn->interactable()) return slot->moneyBtn;
    }
    return nullptr;
}

// May return nullptr, so callers test the result before use.
IUpgradeUI* UpgradePrompt::Panels() {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
        Log::Debug("UIManager missing !");
        return nullptr;
    }
    return ui->UpgradeUI();
}

}  // namespace gy
