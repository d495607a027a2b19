/*
 * Drives the user journey on a virtual clock and checks the events sent, the saved report text and
 * whether the house-ad panel shows. The fixture's Launch stores an optional report, builds the
 * panel, the ads manager and the journey, and runs one frame; the tests then move time and
 * compare. A step sends its Begin event and saves "Started", then on completion sends its
 * Completed event and saves "Completed". Waits are tested from both sides: one check just before
 * the limit and one just after it.
 */
#include "services/UserJourneyReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carrying/Player.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Ads.h"
#include "platform/services/HouseAdPanel.h"
#include "platform/services/HouseAds.h"
#include "services/RWManager.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

namespace gy {
namespace {

// The journey with the real ads manager on the house-ad network; the clock is the engine's virtual one.
class UserJourneyReporterTest : public test::EngineTest {
protected:
    // Ads::Use is static, so what was installed would otherwise stay in place for the next test.
    ~UserJourneyReporterTest() override { Ads::Use(nullptr); }

    // The report has to be stored before the journey component exists, because the journey picks
    // its step from it at launch. An empty argument leaves the stored value alone, which gives a
    // first launch.
    void Launch(const std::string& savedReport = "") {
        if (!savedReport.empty()) UserJourneyReporter::SetUserJourneyLatestReport(savedReport);
        panel = GameObject::Create("HouseAds")->AddComponent<HouseAdPanel>();
        ads = GameObject::Create("RWManager")->AddComponent<RWManager>();
        journey = GameObject::Create("UserJourneyReporter")->AddComponent<UserJourneyReporter>();
        Frames(1);
    }
    std::string Report() const { return UserJourneyReporter::UserJourneyLatestReport(); }

    test::RecordingAnalytics analytics;
    HouseAdPanel* panel = nullptr;
    RWManager* ads = nullptr;
    UserJourneyReporter* journey = nullptr;
};

TEST_F(UserJourneyReporterTest, RatingAfterTwoMinutesThenAnInterstitialEveryTimeTheLastOneClosedPlusItsWait) {
    Launch();
    EXPECT_EQ(analytics.custom, std::vector<std::string>{"001_Journey_Begin"});
    EXPECT_EQ(Report(), "Journey_1_Started");

    // 119.5 s and then 120.5 s bracket the 120 s wait of step 1.
    Advance(119.5f);
    EXPECT_EQ(analytics.Count("001_Journey_Completed"), 0);
    Advance(1.0f);
    EXPECT_EQ(analytics.Count("001_Journey_Completed"), 1) << "the rating request comes after 120 s";
    Advance(2.5f);
    EXPECT_EQ(analytics.custom.back(), "002_Journey_Begin");
    EXPECT_EQ(Report(), "Journey_2_Started");

    // The clock stands at 123 s here. No panel at 182 s and a panel at 183 s put the start of the
    // 60 s wait at 122 to 123 s, so it runs from the beginning of step 2, a few seconds after step
    // 1 completed.
    Advance(59.0f);
    EXPECT_FALSE(panel->IsShowing());
    Advance(1.0f);
    EXPECT_TRUE(panel->IsShowing()) << "the first interstitial 60 s after the rating request";
    EXPECT_EQ(Report(), "Journey_2_Completed");

    EXPECT_EQ(analytics.Count("003_Journey_Begin"), 0) << "the next step begins when it closes";
    // Closing the panel sends the next Begin event at once, with no frame in between, and the 120
    // s wait is counted from here.
    panel->Close();
    EXPECT_EQ(analytics.Count("003_Journey_Begin"), 1);
    Advance(119.5f);
    EXPECT_EQ(analytics.Count("003_Journey_Completed"), 0);
    Advance(1.0f);
    EXPECT_EQ(analytics.Count("003_Journey_Completed"), 1) << "then one 120 s after each close";
    EXPECT_TRUE(panel->IsShowing());
}

TEST_F(UserJourneyReporterTest, NoStepEndsDuringARunAndOnlyFiveSecondsAfterIt) {
    Player* player = GameObject::Create("Player")->AddComponent<Player>();
    Launch();
    player->currentState = PlayerState::Runner;
    // 200 s is well past the 120 s wait, so the run alone is holding the step back.
    Advance(200.0f);
    EXPECT_EQ(analytics.Count("001_Journey_Completed"), 0);
    player->currentState = PlayerState::Idle;
    // 4.5 s and then 5.5 s after the run bracket the 5 s pause.
    Advance(4.5f);
    EXPECT_EQ(analytics.Count("001_Journey_Completed"), 0);
    Advance(1.0f);
    EXPECT_EQ(analytics.Count("001_Journey_Completed"), 1);
}

TEST_F(UserJourneyReporterTest, ARelaunchResumesTheSavedStep) {
    struct Case {
        std::string saved;
        // Empty for a saved "Started": that step's Begin event went out in the earlier run and is
        // not repeated. A saved "Completed" begins the following step, so 2 gives 003.
        std::vector<std::string> sentAtLaunch;
        std::string report;
        float stepWait;  // until the step completes
        bool damaged;
    };
    // Step 2 waits 60 s and the other steps here 120 s. The 999 row shows the number growing past
    // three digits, and 99999999999 does not fit a 32-bit integer, so it counts as damage.
    const Case cases[] = {
        {"Journey_2_Started", {}, "Journey_2_Started", 60.0f, false},
        {"Journey_2_Completed", {"003_Journey_Begin"}, "Journey_3_Started", 120.0f, false},
        {"Journey_1_Completed", {"002_Journey_Begin"}, "Journey_2_Started", 60.0f, false},
        {"Journey_999_Completed", {"1000_Journey_Begin"}, "Journey_1000_Started", 120.0f, false},
        // Damage starts the journey over rather than guessing.
        {"Journey_x_Started", {"001_Journey_Begin"}, "Journey_1_Started", 120.0f, true},
        {"Journey_99999999999_Started", {"001_Journey_Begin"}, "Journey_1_Started", 120.0f, true},
        {"nonsense", {"001_Journey_Begin"}, "Journey_1_Started", 120.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // A recorder for this case alone, so the event counts start from zero.
        test::RecordingAnalytics recording;
        LogCapture log;
        Launch(c.saved);
        EXPECT_EQ(recording.custom, c.sentAtLaunch);
        EXPECT_EQ(Report(), c.report);
        EXPECT_EQ(log.Contains("names no step"), c.damaged);
        Advance(c.stepWait - 1.0f);
        EXPECT_EQ(recording.custom.size(), c.sentAtLaunch.size()) << "the step's whole wait runs again";
        // This ends about 1 s past the wait. The next step's Begin event comes later than that, so
        // exactly one event, the completion, has been added.
        Advance(2.0f);
        EXPECT_EQ(recording.custom.size(), c.sentAtLaunch.size() + 1);
        // The three objects must go before the next Launch, or two journeys would run side by
        // side. The casts give the braced list a single element type.
        for (Component* launched : {static_cast<Component*>(journey), static_cast<Component*>(ads),
                                    static_cast<Component*>(panel)}) {
            Destroy(&launched->gameObject());
        }
        Frames(1);
    }
}

TEST_F(UserJourneyReporterTest, ARewardedVideoRestartsTheWaitWithoutABeginEvent) {
    // Step 3 begins at launch with a 120 s wait, of which 100 s pass before the video.
    Launch("Journey_2_Completed");
    Advance(100.0f);
    bool exists = false;
    ads->ShowRewarded(RewardType::RewardNpcSpeed, exists);
    ASSERT_TRUE(exists);
    Advance(6.0f);  // the video plays to its end
    ASSERT_FALSE(panel->IsShowing());
    EXPECT_EQ(analytics.Count("003_Journey_Begin"), 1) << "only the one at launch";
    EXPECT_EQ(Report(), "Journey_3_Started");
    // The video ended somewhere in the 6 s above, so at most 116 s have passed since then, though
    // 216 s have passed since launch. The next 11 s bring that to at least 121 s.
    Advance(110.0f);
    EXPECT_EQ(analytics.Count("003_Journey_Completed"), 0) << "120 s from the video's end, not from launch";
    Advance(11.0f);
    EXPECT_EQ(analytics.Count("003_Journey_Completed"), 1);
}

// Kept as designed: with no interstitial to show nothing closes, so the journey waits for a rewarded video.
TEST_F(UserJourneyReporterTest, AnInterstitialThatCannotBeShownHoldsTheJourneyUntilARewardedVideo) {
    // Set before Launch so that the journey runs with interstitials switched off from its first
    // frame.
    PlayerPrefKeys::SetIsAdsEnable(false);
    Launch("Journey_2_Started");
    Advance(61.0f);
    EXPECT_EQ(Report(), "Journey_2_Completed");
    EXPECT_FALSE(panel->IsShowing());
    // Five times the 120 s wait of step 3, so a step that had begun unseen would show up here.
    Advance(600.0f);
    EXPECT_EQ(analytics.Count("003_Journey_Begin"), 0);
    EXPECT_EQ(Report(), "Journey_2_Completed");
}

}  // namespace
}  // namespace gy
