/*
 * Plays nothing: after a warning it passes the caller's chosen result and purpose straight to the
 * listeners.
 */
#include "store/RewardedAdFaker.h"

#include "platform/core/Log.h"

namespace gy {

void RewardedAdFaker::ShowRewarded(RewardedAdResult result, RewardedAdPurpose purpose) {
    Log::Warning("This is a Ad Faker! Replace it before the submission!");
    if (RewardedShown.HasSubscribers()) RewardedShown.Raise(result, purpose);
}

}  // namespace gy
