/*
 * Connects the game to the advertisement package. A coroutine launched from Start waits for
 * analytics, attaches the handlers, initializes the package and, once a banner has loaded, builds
 * the backdrop. A rewarded request leaves its purpose in lastTriggeredRewardType; the package's
 * result event, which carries no purpose, picks it up there, passes both to the listeners and sets
 * the field back to None. The journey reporter and this manager drive each other: the reporter
 * asks for interstitials, and their closing starts its next step.
 */
#include "services/RWManager.h"

#include <chrono>

#include "carrying/Player.h"
#include "frame/GameSettings.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/AnalyticsManager.h"
#include "services/UserJourneyReporter.h"

namespace gy {

namespace {
// A rewarded video starting or ending puts the wait for the next interstitial back to its beginning.
void ResetJourneyTimer() {
    // Without a reporter there is no timer to restart, and the call does nothing.
    if (UserJourneyReporter* journey = UserJourneyReporter::Instance()) journey->ResetTimer();
}

bool IsInRun() {
    const Player* player = Player::Instance();
    // With no player in the scene this is false, so advertisements are not held back.
    return player && player->CurrentState() == PlayerState::Runner;
}
}  // namespace

void RWManager::Awake() {
    const GameSettingsSO* settings = GameSettings::GameSettingsSo();
    // Opening passes this key to Initialize, so it has to be set before Start launches that
    // coroutine.
    appKey_ = settings ? settings->AdsAppKey : std::string(GameSettingsSO::kDefaultAdsAppKey);
}

void RWManager::Start() {
    StartCoroutine(Opening());
}

// The package outlives the scene, so its events must stop reaching this manager.
void RWManager::OnDestroy() {
    AdsService& ads = Ads::Current();
    // The slot numbers pair each event with the handler Opening stored for it; a new subscription
    // needs its own slot in both places and a larger array.
    ads.OnBannerLoaded.Remove(connections_[0]);
    ads.OnBannerLoadFailed.Remove(connections_[1]);
    ads.OnInterstitialLoadFailed.Remove(connections_[2]);
    ads.OnInitialized.Remove(connections_[3]);
    ads.OnRewardedResult.Remove(connections_[4]);
    ads.OnInterstitialClosed.Remove(connections_[5]);
}

Routine RWManager::Opening() {
    co_await NextFrame{};
    co_await Until([] { return Analytics::Current().IsReady(); });
    AdsService& ads = Ads::Current();
    connections_[0] = ads.OnBannerLoaded.Add([this] { OnBannerLoaded(); });
    connections_[1] = ads.OnBannerLoadFailed.Add(
        [](const std::string& error) { Log::Debug("----> Banner Failed  {}", error); });
    connections_[2] = ads.OnInterstitialLoadFailed.Add(
        [](const std::string& error) { Log::Debug("----> Inter Failed  {}", error); });
    connections_[3] = ads.OnInitialized.Add([this] { OnAdsSdkInitializedEvent(); });
    connections_[4] =
        ads.OnRewardedResult.Add([this](RewardedResult result) { RewardedAdResultCallback(result); });
    // The reporter has already raised its step number when it asked for the interstitial, so this
    // announces the following step: after step 2 the closing sends "003_Journey_Begin".
    connections_[5] = ads.OnInterstitialClosed.Add([] {
        Log::Debug("OnInterClosed");
        if (UserJourneyReporter* journey = UserJourneyReporter::Instance()) journey->LogUserJourneyStartEvent(true);
    });
    // Every handler is attached before this call, so an event raised during initialization already
    // finds its listener.
    ads.Initialize(appKey_);
    // This wait has no time limit: as long as no banner loads, no backdrop is made. The saved ads
    // flag is read only after it, so its value at that moment decides.
    co_await Until([this] { return isBannerLoaded; });
    if (PlayerPrefKeys::IsAdsEnable()) CreateBannerCanvas();
}

void RWManager::OnAdsSdkInitializedEvent() {
    IsAdsSdkInitialized = true;
    StartCoroutine(LoadBannerLater());
    Log::Debug("---> SDK Init");
}

Routine RWManager::LoadBannerLater() {
    co_await Wait{2.0f};
    Ads::Current().LoadBanner();
}

void RWManager::OnBannerLoaded() {
    isBannerLoaded = true;
    Log::Debug("----> isBannerLoaded True");
}

void RWManager::CreateBannerCanvas() {
    if (bannerCanvas) return;
    bannerCanvas = GameObject::CreateWith<RectTransform>("BannerCanvas", &transform());
    auto* canvas = bannerCanvas->AddComponent<Canvas>();
    canvas->sortingOrder = 1004;
    canvas->referenceResolution = {1125.0f, 2436.0f};
    auto* strip = static_cast<RectTransform*>(
        &GameObject::CreateWith<RectTransform>("BannerImage", &bannerCanvas->transform())->transform());
    strip->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    strip->SetPivot({0.5f, 0.0f});
    // Both anchors sit on one point, so the size delta is the full size: 3000 by 250 units, wider
    // than the 1125 of the reference resolution, growing upward from the bottom edge because the
    // pivot is at bottom centre.
    strip->SetSizeDelta({3000.0f, 250.0f});
    strip->SetAnchoredPosition({0.0f, 0.0f});
    Image* image = strip->gameObject().AddComponent<Image>();
    image->color = Color::Hex(0x1F2433);
    // Behind the banner only: the touches belong to the game underneath.
    image->raycastTarget = false;
}

void RWManager::SetBannerActive(bool value) {
    if (value) {
        Ads::Current().ShowBanner();
    } else {
        Ads::Current().HideBanner();
    }
    if (bannerCanvas) bannerCanvas->SetActive(value);
}

bool RWManager::IsRewardedVideoAvailable() const {
    return !IsInRun() && Ads::Current().IsRewardedVideoAvailable();
}

void RWManager::ShowInterstitial() {
    if (!PlayerPrefKeys::IsAdsEnable()) return;
    Log::Debug("-----> Trying Show Inter");
    // The caller is not told when nothing is shown, and without an interstitial no closing event
    // follows.
    if (IsInRun() || !Ads::Current().IsInterstitialReady()) return;
    Log::Debug("-----> Show Inter");
    Ads::Current().ShowInterstitial();
}

// Only the branch that plays a video leaves the purpose stored for the later result. The other two
// raise the result themselves, before isRewardExist is assigned, so a listener must not rely on
// that flag.
void RWManager::ShowRewarded(RewardType rewardType, bool& isRewardExist) {
    lastTriggeredRewardType = rewardType;
    if (!PlayerPrefKeys::IsAdsEnable()) {
        // Raised directly and not through RewardedAdResultCallback, so a grant without a video
        // neither resets the journey timer nor counts as a watched video in analytics.
        OnRewardedAdResultCallback.Raise(RewardedResult::Finished, rewardType);
        lastTriggeredRewardType = RewardType::None;
        isRewardExist = true;
        return;
    }
    if (IsRewardedVideoAvailable()) {
        ResetJourneyTimer();
        Ads::Current().ShowRewardedVideo();
        isRewardExist = true;
        Log::Debug("RewardedVideoAvailable ");
        return;
    }
    OnRewardedAdResultCallback.Raise(RewardedResult::Failed, rewardType);
    lastTriggeredRewardType = RewardType::None;
    isRewardExist = false;
}

void RWManager::RewardedAdResultCallback(RewardedResult result) {
    ResetJourneyTimer();
    // The copy keeps the raised, reported and logged purpose the same even if a listener changes
    // the field meanwhile.
    const RewardType type = lastTriggeredRewardType;
    switch (result) {
        case RewardedResult::Failed:
        case RewardedResult::Skipped:
            OnRewardedAdResultCallback.Raise(result, type);
            break;
        case RewardedResult::Finished:
            OnRewardedAdResultCallback.Raise(result, type);
            AnalyticsManager::LogRwWatchedEvent(RewardTypeName(type));
            break;
    }
    Log::Debug("(Monetization) --> Result: {}, Type: {}", RewardedResultName(result), RewardTypeName(type));
    lastTriggeredRewardType = RewardType::None;
}

void RWManager::TestRewarded() {
    bool isRewardExist = false;
    ShowRewarded(RewardType::None, isRewardExist);
}

// Milliseconds since the epoch of the system clock; wall time, so it can jump when the device's
// clock is set.
std::int64_t RWManager::Timestamp() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace gy
