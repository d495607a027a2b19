/*
 * Tests how rewarded videos, interstitials and the banner are requested and reported. Start
 * creates the panel and the manager, subscribes to the results and lets loading finish; Request
 * then asks for a reward. An answer comes back in two ways: the flag says whether a reward is on
 * its way, and the callback delivers the outcome with its purpose, at once or when the video ends.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "carrying/Player.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Ads.h"
#include "platform/services/HouseAdPanel.h"
#include "platform/services/HouseAds.h"
#include "platform/ui/Canvas.h"
#include "services/RWManager.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

namespace gy {
namespace {

using Result = std::pair<RewardedResult, RewardType>;

// The ads manager on the house-ad network, with a bare panel (nothing to draw) to play the videos on.
class RWManagerTest : public test::EngineTest {
protected:
    ~RWManagerTest() override { Ads::Use(nullptr); }

    // Builds the scene and lets the manager start the package and load its banner.
    void Start() {
        // Settings and a replacement network have to be in place before Start, since the manager
        // begins loading during it.
        panel = GameObject::Create("HouseAds")->AddComponent<HouseAdPanel>();
        manager = GameObject::Create("RWManager")->AddComponent<RWManager>();
        // Subscribed before time advances, so no result can be missed.
        manager->OnRewardedAdResultCallback.Add(
            [this](RewardedResult result, RewardType type) { results.emplace_back(result, type); });
        Advance(2.5f);
    }
    bool Request(RewardType type) {
        // ShowRewarded answers through this reference; it starts out false.
        bool isRewardExist = false;
        manager->ShowRewarded(type, isRewardExist);
        return isRewardExist;
    }

    test::RecordingAnalytics analytics;
    RWManager* manager = nullptr;
    HouseAdPanel* panel = nullptr;
    std::vector<Result> results;
};

TEST_F(RWManagerTest, WithAdsOffEveryRequestIsGrantedAtOnceAndNothingIsShown) {
    PlayerPrefKeys::SetIsAdsEnable(false);
    Start();
    ASSERT_TRUE(manager->isBannerLoaded);
    EXPECT_EQ(manager->bannerCanvas, nullptr) << "no backdrop behind a banner while ads are off";

    // With ads off an interstitial is simply dropped, while a rewarded request still pays out as
    // Finished.
    manager->ShowInterstitial();
    EXPECT_FALSE(panel->IsShowing());

    EXPECT_TRUE(Request(RewardType::RewardPlayerSpeed));
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(results, (std::vector<Result>{{RewardedResult::Finished, RewardType::RewardPlayerSpeed}}));
    // The pending purpose is cleared once its result is delivered, so it cannot be attached to a
    // later one.
    EXPECT_EQ(manager->lastTriggeredRewardType, RewardType::None);
}

TEST_F(RWManagerTest, TheBannerBackdropIsMadeOnceTheBannerLoads) {
    Start();
    ASSERT_NE(manager->bannerCanvas, nullptr);
    // The sorting order decides what the backdrop covers, so it is held to a fixed value.
    EXPECT_EQ(manager->bannerCanvas->GetComponent<Canvas>()->sortingOrder, 1004);
}

TEST_F(RWManagerTest, AVideoClosedEarlyReportsSkippedWithItsPurposeAndSendsNoWatchedEvent) {
    Start();
    EXPECT_TRUE(Request(RewardType::RewardConveyorIncome));
    ASSERT_TRUE(panel->IsShowing());
    EXPECT_TRUE(results.empty()) << "the result waits for the video";
    // Two seconds into a five-second video, so closing it now counts as skipping.
    Advance(2.0f);
    panel->Close();
    EXPECT_EQ(results, (std::vector<Result>{{RewardedResult::Skipped, RewardType::RewardConveyorIncome}}));
    EXPECT_EQ(analytics.Count("RewardConveyorIncome"), 0);
    EXPECT_EQ(manager->lastTriggeredRewardType, RewardType::None);
}

TEST_F(RWManagerTest, AVideoWatchedToTheEndSendsExactlyOneWatchedEvent) {
    Start();
    EXPECT_TRUE(Request(RewardType::RewardConveyorSpeed));
    // Half a second short of the end; the next step goes to 5.5 s, past it.
    Advance(4.5f);
    EXPECT_TRUE(panel->IsShowing()) << "five seconds of video";
    Advance(1.0f);
    EXPECT_FALSE(panel->IsShowing()) << "the panel closes itself at the end";
    EXPECT_EQ(results, (std::vector<Result>{{RewardedResult::Finished, RewardType::RewardConveyorSpeed}}));
    // The watched event carries the reward type's name, and a finished video must send it once,
    // not once per callback.
    EXPECT_EQ(analytics.Count("RewardConveyorSpeed"), 1);
}

TEST_F(RWManagerTest, WithNoVideoTheRequesterIsToldFailedAtOnce) {
    // This network never has a video, so the request returns false and Failed arrives without the
    // panel opening.
    HouseAds never(HouseAds::Availability::Never);
    Ads::Use(&never);
    Start();
    EXPECT_FALSE(Request(RewardType::RewardSaleManSpeed));
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(results, (std::vector<Result>{{RewardedResult::Failed, RewardType::RewardSaleManSpeed}}));
    // The network is a local of this test, so it is uninstalled before it goes out of scope.
    Ads::Use(nullptr);
}

TEST_F(RWManagerTest, NothingOpensDuringARun) {
    Start();
    // The manager must notice the player's state at the moment of the request, as the player is
    // created only after loading. In a run the interstitial is dropped, and the rewarded request
    // fails at once, so the requester is not left waiting.
    GameObject::Create("Player")->AddComponent<Player>()->currentState = PlayerState::Runner;
    manager->ShowInterstitial();
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(Request(RewardType::RewardPlayerCapacity));
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(results, (std::vector<Result>{{RewardedResult::Failed, RewardType::RewardPlayerCapacity}}));
}

}  // namespace
}  // namespace gy
