/*
 * Pins down the exact event names that the analytics calls compose, because a changed name would
 * split one event into two in the collected data. The table runs each call against a recorder of
 * its own and expects exactly one custom event. The remaining tests cover the padding of journey
 * numbers and the calls that send nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/AnalyticsManager.h"
#include "services/UserJourneyReporter.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

namespace gy {
namespace {

TEST(AnalyticsEventNames, EachOperationComposesItsName) {
    // The call is stored as a function so that it runs only once the recorder for its case exists.
    struct Case {
        std::function<void()> send;
        std::string name;
    };
    // An upgrade name ends in "ADS" when the last argument is true and in a bare underscore when
    // it is false. The salesman and parking names have no underscore before the id, unlike the
    // conveyor and NPC names.
    const Case cases[] = {
        {[] { AnalyticsManager::LogConveyorUpgradeEvent("2", "Speed", 2, false); }, "ConveyorUpgradeEvent_2_Speed_Stage2_"},
        {[] { AnalyticsManager::LogConveyorUpgradeEvent("1", "Income", 0, true); }, "ConveyorUpgradeEvent_1_Income_Stage0_ADS"},
        {[] { AnalyticsManager::LogSaleManUpgradeEvent("1", "Speed", 2, true); }, "SaleManUpgradeEvent1_Speed_Stage2_ADS"},
        {[] { AnalyticsManager::LogParkingUpgradeEvent("3", "Speed", 3, false); }, "ParkingUpgradeEvent3_Speed_Stage3_"},
        {[] { AnalyticsManager::LogNPCUpgradeEvent("4", "Sale_Count", 1, false); }, "NPCUpgradeEvent_4_Sale_Count_Stage1_"},
        // Outside Stage0 … Stage3 the stage is written as its number.
        {[] { AnalyticsManager::LogNPCUpgradeEvent("2", "Count", 4, false); }, "NPCUpgradeEvent_2_Count_4_"},
        {[] { AnalyticsManager::LogConveyorUpgradeEvent("2", "Speed", -1, true); }, "ConveyorUpgradeEvent_2_Speed_-1_ADS"},
        {[] { AnalyticsManager::LogPlayerUpgradeEvent("Capacity", 7, false); }, "Player_Capacity_7_"},
        {[] { AnalyticsManager::LogAreaUnlockEvent("3"); }, "AreaUnlocked_3"},
        {[] { AnalyticsManager::LogRwWatchedEvent("RewardNpcSpeed"); }, "RewardNpcSpeed"},
        {[] { AnalyticsManager::LogMoneyCameraSwitch("Showroom1"); }, "Showroom1_CameraSwitched"},
        {[] { AnalyticsManager::LogJourneyLevelStartEvent(4); }, "Journey4Started"},
        {[] { AnalyticsManager::LogJourneyLevelCompleteEvent(4); }, "Journey4Complete"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so the comparison sees one name and nothing left from the
        // case before.
        test::RecordingAnalytics analytics;
        c.send();
        EXPECT_EQ(analytics.custom, std::vector<std::string>{c.name});
    }
}

// Numbers are padded with zeros to three digits and never cut: 1 gives "001", 12 gives "012", and
// 1000 keeps its four digits.
TEST(AnalyticsEventNames, JourneyStepsHaveAtLeastThreeDigits) {
    EXPECT_EQ(UserJourneyReporter::EventName(1, "_Journey_Begin"), "001_Journey_Begin");
    EXPECT_EQ(UserJourneyReporter::EventName(12, "_Journey_Completed"), "012_Journey_Completed");
    EXPECT_EQ(UserJourneyReporter::EventName(1000, "_Journey_Begin"), "1000_Journey_Begin");
}

TEST(AnalyticsEventNames, TheStoreOperationsSendNothing) {
    test::RecordingAnalytics analytics;
    AnalyticsManager::LogStoreClickedEvent();
    AnalyticsManager::LogRandomSkinUnlockEvent(2, 500);
    AnalyticsManager::LogMoneyRewardedEvent();
    EXPECT_TRUE(analytics.custom.empty());
}

}  // namespace
}  // namespace gy
