#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Singleton.h"
#include "platform/services/AdsService.h"
#include "services/RewardType.h"

namespace gy {

class GameObject;

// The one gateway to the advertisement package. Once analytics is ready it starts the package, keeps a
// backdrop behind the banner strip, shows interstitials when asked and runs the rewarded videos of the
// upgrade prompts: every listener hears each result with the purpose it was asked for, and keeps only its
// own. With the saved "IsAdsEnable" flag off every rewarded request is granted at once, without a video.
// Nothing is shown while the player is in a run.
class RWManager : public Singleton<RWManager> {
public:
    // From the "GameSettings" asset; the default when the asset has none.
    const std::string& appKey() const { return appKey_; }

    Signal<RewardedResult, RewardType> OnRewardedAdResultCallback;
    RewardType lastTriggeredRewardType = RewardType::None;
    bool isBannerLoaded = false;
    // The strip behind the banner, made once the first banner loaded.
    GameObject* bannerCanvas = nullptr;
    static inline bool IsAdsSdkInitialized = false;

    // Plays a video for `rewardType`; isRewardExist tells whether one plays (or was granted without one).
    void ShowRewarded(RewardType rewardType, bool& isRewardExist);
    bool IsRewardedVideoAvailable() const;
    void ShowInterstitial();
    void SetBannerActive(bool value);
    void TestInter() { ShowInterstitial(); }
    void TestRewarded();
    static std::int64_t Timestamp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Opening();
    Routine LoadBannerLater();
    void OnAdsSdkInitializedEvent();
    void OnBannerLoaded();
    void RewardedAdResultCallback(RewardedResult result);
    void CreateBannerCanvas();

    std::string appKey_;
    SignalConnection connections_[6] = {};
};

}  // namespace gy
