/*
 * Plays interstitials and rewarded videos on the scene's HouseAdPanel and turns the panel's end
 * callback into the matching event. One panel serves both kinds, so a showing of either makes both
 * unready until it ends.
 */
#include "platform/services/HouseAds.h"

#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/services/HouseAdPanel.h"

namespace gy {

std::optional<HouseAds::Availability> HouseAds::ParseAvailability(std::string_view text) {
    if (text == "always") return Availability::Always;
    if (text == "never") return Availability::Never;
    if (text == "random") return Availability::Random;
    return std::nullopt;
}

HouseAds::~HouseAds() {
    if (!Engine::HasCurrent()) return;  // the panel went with its engine
    if (HouseAdPanel* panel = HouseAdPanel::Instance()) panel->Forget();
}

// The key only names the app to a remote network; the local one has nobody to tell.
void HouseAds::Initialize(std::string_view) {
    OnInitialized.Raise();
}

void HouseAds::LoadBanner() {
    OnBannerLoaded.Raise();
}

bool HouseAds::IsReady() const {
    const HouseAdPanel* panel = HouseAdPanel::Instance();
    if (!panel || panel->IsShowing()) return false;
    switch (availability_) {
        case Availability::Always:
            return true;
        case Availability::Never:
            return false;
        case Availability::Random:
            // Drawn afresh at each ask, so two asks in a row may differ.
            return Random::Range(0, 2) == 1;
    }
    return false;
}

void HouseAds::ShowInterstitial() {
    HouseAdPanel* panel = HouseAdPanel::Instance();
    if (!panel || panel->IsShowing()) return;
    // The panel keeps this callback with a raw `this`, which is why the destructor calls Forget.
    panel->Show(false, [this](RewardedResult) { OnInterstitialClosed.Raise(); });
}

void HouseAds::ShowRewardedVideo() {
    HouseAdPanel* panel = HouseAdPanel::Instance();
    if (!panel || panel->IsShowing()) {
        // Raised inside this call, so handlers hear Failed before ShowRewardedVideo returns.
        OnRewardedResult.Raise(RewardedResult::Failed);
        return;
    }
    panel->Show(true, [this](RewardedResult result) { OnRewardedResult.Raise(result); });
}

}  // namespace gy
