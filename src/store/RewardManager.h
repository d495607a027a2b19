#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Singleton.h"
#include "store/RewardedAdPurpose.h"
#include "store/RewardedAdResult.h"

namespace gy {

// Routes the results of the store's rewarded requests to the store by purpose. Only a finished request
// grants anything: a failed one is handled like a skipped one. Each live manager handles every result once.
class RewardManager : public Singleton<RewardManager> {
public:
    // (purpose, granted), raised after each result.
    static inline Signal<RewardedAdPurpose, bool> OnRewardedAdResultCallback;

    // Throws std::out_of_range for a result or a purpose outside its enumeration.
    static void RewardedAdResultCallback(RewardedAdResult result, RewardedAdPurpose purpose);

    void Awake() override;
    void OnDestroy() override { registration_.Reset(); }

private:
    ScopedConnection<RewardedAdResult, RewardedAdPurpose> registration_;
};

}  // namespace gy
