/*
 * Tests buying line upgrades with a rewarded video instead of money, from the tap on a slot's ad
 * button to the stage it grants. The cases are a video watched to its end, one closed early, one
 * that ends after the panel was hidden, and ads switched off. Time is advanced by hand, and 5.5
 * seconds is enough for a video to finish. Besides the stage, the tests check that a button can
 * start another video after a lost reward.
 */
#include <gtest/gtest.h>

#include "frame/PlayerPrefKeys.h"
#include "platform/ui/Text.h"
#include "production/ConveyorMachineManager.h"
#include "progression/ConveyorBeltUtilities.h"
#include "progression/prompts/ConveyorBeltUpgradePrompt.h"
#include "progression/prompts/PromptScene.h"

namespace gy {
namespace {

// Paying for the line's upgrades with the house ad's videos, tapped as a player does.
class RewardedUpgradeTest : public test::PromptScene {
protected:
    // Hands out the HUD's panel itself, so a reference taken at the first opening is still good
    // after the panel is closed and opened again.
    ConveyorBeltUpgradePrompt& OpenLinePrompt() {
        ConveyorMachineManager* lines = ConveyorMachineManager::Instance();
        lines->OpenPrompt(lines->GetMachineRef(kDemoLineId));
        Frames(1);
        return *panels->conveyorBeltUpgradePrompt;
    }
    static ConveyorStage Income() { return ConveyorBeltUtilities::GetConveyorIncomeStage(kDemoLineId); }
};

// Income goes from stage 0 to 1 and speed stays at 1. The second tap lands on the same spot while
// the ad covers it, so a single reward count shows that it asked for no second video.
TEST_F(RewardedUpgradeTest, AVideoWatchedToTheEndPaysForItsOwnSlotOnly) {
    Load();
    ConveyorBeltUpgradePrompt& prompt = OpenLinePrompt();
    Tap(*prompt.income.adsBtn);
    ASSERT_TRUE(adPanel->IsShowing());
    Tap(*prompt.income.adsBtn);  // under the ad: nothing more is asked
    Advance(5.5f);
    EXPECT_FALSE(adPanel->IsShowing());
    EXPECT_EQ(Income(), ConveyorStage::Stage1);
    EXPECT_EQ(ConveyorBeltUtilities::GetConveyorSpeedStage(kDemoLineId), ConveyorStage::Stage1)
        << "unchanged";
    EXPECT_EQ(GameEconomy::PlayerMoney(), 20000) << "the video paid";
    EXPECT_EQ(analytics.Count("ConveyorUpgradeEvent_2_Income_Stage1_ADS"), 1);
    EXPECT_EQ(analytics.Count("RewardConveyorIncome"), 1);
}

TEST_F(RewardedUpgradeTest, AVideoClosedEarlyGrantsNothingAndTheButtonWorksAgain) {
    Load();
    ConveyorBeltUpgradePrompt& prompt = OpenLinePrompt();
    Tap(*prompt.income.adsBtn);
    Advance(2.0f);
    Tap(*adPanel->closeButton);
    EXPECT_FALSE(adPanel->IsShowing());
    // 2 + 4 = 6 seconds since the tap, longer than the full video takes, so a reward that was
    // merely late would show up here.
    Advance(4.0f);
    EXPECT_EQ(Income(), ConveyorStage::Stage0);
    EXPECT_EQ(analytics.Count("RewardConveyorIncome"), 0);

    Tap(*prompt.income.adsBtn);
    EXPECT_TRUE(adPanel->IsShowing());
}

// The panel is hidden while its video still runs, so the result finds no listener and income stays
// at stage 0. The request left open by that must not block the button for good, which is why the
// panel is opened and tapped a second time.
TEST_F(RewardedUpgradeTest, AVideoEndingAfterThePanelHidLosesItsRewardButReopeningReArmsTheButtons) {
    Load();
    ConveyorBeltUpgradePrompt& prompt = OpenLinePrompt();
    Tap(*prompt.income.adsBtn);
    panels->CloseConveyorPrompt();
    Advance(5.5f);
    EXPECT_EQ(Income(), ConveyorStage::Stage0) << "a hidden panel hears no result";

    OpenLinePrompt();
    Tap(*prompt.income.adsBtn);
    EXPECT_TRUE(adPanel->IsShowing());
}

TEST_F(RewardedUpgradeTest, WithAdsOffTheButtonGrantsTheUpgradeAtOnce) {
    // Set before Load(), so the scene starts with ads already off. The tap then grants the stage
    // with no video and no waiting.
    PlayerPrefKeys::SetIsAdsEnable(false);
    Load();
    ConveyorBeltUpgradePrompt& prompt = OpenLinePrompt();
    Tap(*prompt.speed.adsBtn);
    EXPECT_FALSE(adPanel->IsShowing());
    EXPECT_EQ(ConveyorBeltUtilities::GetConveyorSpeedStage(kDemoLineId), ConveyorStage::Stage2);
    // Speed went from stage 1 to 2, so the label must already show the price of the step to stage
    // 3.
    EXPECT_EQ(prompt.speed.moneyText->text, "$" + GameEconomy::GetMoneyText(60000));
}

}  // namespace
}  // namespace gy
