#pragma once

#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace gy {

// How a rewarded video ended, as the advertisement package reports it.
enum class RewardedResult : int { Failed = 0, Skipped = 1, Finished = 2 };

// "Failed", "Skipped", "Finished"; a value outside the three is written in decimal.
std::string RewardedResultName(RewardedResult result);

// The advertisement package the game shows banners, interstitials and rewarded videos through. Its events
// arrive on the main thread.
class AdsService {
public:
    virtual ~AdsService() = default;

    // Raises OnInitialized once the package is up.
    virtual void Initialize(std::string_view appKey) = 0;
    // Raises OnBannerLoaded or OnBannerLoadFailed.
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady() = 0;
    // OnInterstitialClosed follows when the player closes it.
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    // OnRewardedResult follows when the video ends.
    virtual void ShowRewardedVideo() = 0;

    Signal<> OnInitialized;
    Signal<> OnBannerLoaded;
    Signal<std::string> OnBannerLoadFailed;
    Signal<std::string> OnInterstitialLoadFailed;
    Signal<> OnInterstitialClosed;
    Signal<RewardedResult> OnRewardedResult;
};

}  // namespace gy
