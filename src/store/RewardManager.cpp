/*
 * Listens to the rewarded requests of the store, forwards random unlocks and money to StoreSystem,
 * and tells its own subscribers the outcome.
 */
#include "store/RewardManager.h"

#include <stdexcept>

#include "store/RewardedAdFaker.h"
#include "store/StoreSystem.h"

namespace gy {

void RewardManager::Awake() {
    registration_ = ScopedConnection<RewardedAdResult, RewardedAdPurpose>(
        RewardedAdFaker::RewardedShown,
        [](RewardedAdResult result, RewardedAdPurpose purpose) { RewardedAdResultCallback(result, purpose); });
}

void RewardManager::RewardedAdResultCallback(RewardedAdResult result, RewardedAdPurpose purpose) {
    // An enum variable can hold any integer cast to it, so both values are checked before anything
    // is handed out.
    if (result != RewardedAdResult::Failed && result != RewardedAdResult::Skipped &&
        result != RewardedAdResult::Finished) {
        throw std::out_of_range("result");
    }
    if (static_cast<int>(purpose) < 0 || static_cast<int>(purpose) > static_cast<int>(RewardedAdPurpose::ClaimX3)) {
        throw std::out_of_range("purpose");
    }
    // A failed request is no reward: reporting it as one would hand out the item or the money for nothing.
    const bool granted = result == RewardedAdResult::Finished;
    if (purpose == RewardedAdPurpose::RandomUnlock) {
        // Forwarded even when not granted, because the store then hides its unlock buttons and
        // gives the touches back.
        if (StoreSystem* store = StoreSystem::FromUIManager()) store->InitRandomUnlock(granted);
    } else if (purpose == RewardedAdPurpose::GetMoney && granted) {
        if (StoreSystem* store = StoreSystem::FromUIManager()) store->GiveMoneyReward(true);
    }
    // The remaining purposes, such as GiftOpen, are handled by subscribers alone.
    if (OnRewardedAdResultCallback.HasSubscribers()) OnRewardedAdResultCallback.Raise(purpose, granted);
}

}  // namespace gy
