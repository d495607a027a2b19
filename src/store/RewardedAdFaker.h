#pragma once

#include "platform/core/Signal.h"
#include "store/RewardedAdPurpose.h"
#include "store/RewardedAdResult.h"

namespace gy {

// The store's stand-in for a rewarded video: it grants the asked-for result at once.
class RewardedAdFaker {
public:
    static inline Signal<RewardedAdResult, RewardedAdPurpose> RewardedShown;

    static void ShowRewarded(RewardedAdResult result, RewardedAdPurpose purpose);
};

}  // namespace gy
