#pragma once

#include <optional>
#include <string_view>

#include "platform/services/AdsService.h"

namespace gy {

// The game's own local advertisement network: every banner "loads" at once, and interstitials and rewarded
// videos play on the scene's HouseAdPanel. Whether a video is ready follows the availability: always, never,
// or a coin toss of the engine's random generator at every ask. Without a panel in the scene nothing is
// ready.
class HouseAds : public AdsService {
public:
    enum class Availability { Always, Never, Random };
    // "always", "never" or "random"; nothing for any other text.
    static std::optional<Availability> ParseAvailability(std::string_view text);

    explicit HouseAds(Availability availability) : availability_(availability) {}
    // A video still on screen must not call back into a service that is gone.
    ~HouseAds() override;

    void Initialize(std::string_view appKey) override;
    void LoadBanner() override;
    void ShowBanner() override { bannerShown_ = true; }
    void HideBanner() override { bannerShown_ = false; }
    bool IsInterstitialReady() override { return IsReady(); }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override { return IsReady(); }
    void ShowRewardedVideo() override;

    bool IsBannerShown() const { return bannerShown_; }

private:
    bool IsReady() const;

    Availability availability_;
    bool bannerShown_ = false;
};

}  // namespace gy
