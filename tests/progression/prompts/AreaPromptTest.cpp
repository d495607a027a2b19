/*
 * Tests the upgrade panels of a conveyor line and a parking area in the loaded demo scene. A test
 * loads the scene, opens a panel through its manager or by moving the player onto the trigger,
 * then taps buttons and reads back labels, money, saved stages and analytics counts. Load() has to
 * come before a panel is opened, because it finds the HUD's panels and starts the level. Expected
 * sums start from the 20000 the scene puts in the purse, and stages saved before Load() are what
 * the scene restores.
 */
#include <gtest/gtest.h>

#include "carrying/PlayerInsideTrigger.h"
#include "frame/GameEconomy.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/ConveyorMachineFactory.h"
#include "production/ConveyorMachineManager.h"
#include "progression/ConveyorBeltUtilities.h"
#include "progression/ParkingAreaUtilities.h"
#include "progression/prompts/ConveyorBeltUpgradePrompt.h"
#include "progression/prompts/ParkingAreaUpgradePrompt.h"
#include "progression/prompts/PromptScene.h"
#include "sales/ParkingArea.h"
#include "sales/ParkingAreaManager.h"
#include "ui/UILevelBar.h"

namespace gy {
namespace {

// Formats the expected amount with the game's own formatter, so a test checks which sum a label
// shows and not how the digits are abbreviated.
std::string Price(int money) {
    return "$" + GameEconomy::GetMoneyText(money);
}

class AreaPromptTest : public test::PromptScene {
protected:
    // Needs Load() first, since that sets panels. One frame runs after opening, so the caller
    // reads the panel after an engine update.
    ConveyorBeltUpgradePrompt& OpenLinePrompt() {
        ConveyorMachineManager* lines = ConveyorMachineManager::Instance();
        lines->OpenPrompt(lines->GetMachineRef(kDemoLineId));
        Frames(1);
        return *panels->conveyorBeltUpgradePrompt;
    }
};

TEST_F(AreaPromptTest, TheLinePromptPricesTheNextStageAndPaysForItThroughTheCounter) {
    Load();
    ConveyorBeltUpgradePrompt& prompt = OpenLinePrompt();
    ASSERT_TRUE(Shown(&prompt)) << "the manager opens the HUD's panel";
    EXPECT_EQ(prompt.speed.moneyText->text, Price(30000)) << "level 2, speed stage 1 to 2";
    EXPECT_EQ(prompt.income.moneyText->text, Price(15000));
    EXPECT_FALSE(Usable(prompt.speed.moneyBtn)) << "20000 does not pay 30000";
    EXPECT_TRUE(Usable(prompt.income.moneyBtn));
    EXPECT_TRUE(Usable(prompt.speed.adsBtn)) << "a video pays whatever the purse holds";

    // The purse now holds 20000 + 20000 = 40000 while the panel stays open, so the button has to
    // become usable without a reopening. Paying 30000 then leaves the 10000 checked below.
    GameEconomy::AdjustPlayerMoney(20000);
    ASSERT_TRUE(Usable(prompt.speed.moneyBtn)) << "buttons follow the money";
    Tap(*prompt.speed.moneyBtn);
    EXPECT_EQ(ConveyorBeltUtilities::GetConveyorSpeedStage(kDemoLineId), ConveyorStage::Stage2);
    // The stage is read twice: above from the saved value, here from the running machine, because
    // an upgrade has to reach both.
    EXPECT_EQ(ConveyorMachineManager::Instance()->GetMachineRef(kDemoLineId)->speedStage,
              ConveyorStage::Stage2);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 10000);
    EXPECT_EQ(prompt.speed.moneyText->text, Price(60000));
    EXPECT_EQ(prompt.speed.levelBar->level2Image->fillAmount, 1.0f);
    EXPECT_EQ(prompt.speed.levelBar->level3Image->fillAmount, 0.0f);
    EXPECT_FALSE(Usable(prompt.speed.moneyBtn)) << "10000 left";
    // The name carries the line's level, the slot and the stage just reached. Nothing follows the
    // last underscore when money paid; a video adds ADS there.
    EXPECT_EQ(analytics.Count("ConveyorUpgradeEvent_2_Speed_Stage2_"), 1);
}

TEST_F(AreaPromptTest, StandingAtTheLinesUpgradePointOpensItsPanelAndLeavingClosesIt) {
    Load();
    ConveyorMachineFactory* line = ConveyorMachineManager::Instance()->GetMachineRef(kDemoLineId);
    Player* player = Player::Instance();
    // A copy of the starting position, so that moving the player onto the trigger does not lose
    // the place to go back to.
    const Vec3 away = player->transform().position();
    player->transform().SetPosition(line->playerInsideTrigger->transform().position());
    Advance(2.5f);
    ConveyorBeltUpgradePrompt& prompt = *panels->conveyorBeltUpgradePrompt;
    ASSERT_TRUE(Shown(&prompt));
    EXPECT_EQ(prompt.targetId, kDemoLineId);
    EXPECT_EQ(prompt.levelId, 2);

    player->transform().SetPosition(away);
    Advance(0.5f);
    EXPECT_FALSE(Shown(&prompt));
}

TEST_F(AreaPromptTest, AtTheLastStageThePriceReadsMaxAndNeitherButtonWorks) {
    // Saved before Load(), so the line comes up already at its last stage.
    ConveyorBeltUtilities::SetConveyorSpeedStage(kDemoLineId, ConveyorStage::Stage3);
    Load();
    GameEconomy::AdjustPlayerMoney(10000000);
    ConveyorBeltUpgradePrompt& prompt = OpenLinePrompt();
    EXPECT_EQ(prompt.speed.moneyText->text, "MAX");
    EXPECT_FALSE(Usable(prompt.speed.moneyBtn));
    EXPECT_FALSE(Usable(prompt.speed.adsBtn));
    EXPECT_TRUE(prompt.speed.adsBtn->interactableOverlayImage[0]->gameObject().activeSelf())
        << "the overlay mark";
    EXPECT_TRUE(Usable(prompt.income.moneyBtn)) << "the other slot is not maxed";

    // Taps on disabled buttons must neither open an ad nor take money: 20000 + 10000000 leaves
    // 10020000 at the end.
    Tap(*prompt.speed.adsBtn);
    Tap(*prompt.speed.moneyBtn);
    EXPECT_FALSE(adPanel->IsShowing());
    EXPECT_EQ(ConveyorBeltUtilities::GetConveyorSpeedStage(kDemoLineId), ConveyorStage::Stage3);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 10020000);
}

TEST_F(AreaPromptTest, AnUnknownLineChangesNothing) {
    Load();
    GameEconomy::AdjustPlayerMoney(100000);
    ConveyorBeltUpgradePrompt& prompt = OpenLinePrompt();
    // Points the open panel at an id that no line has. With 120000 in the purse money cannot be
    // what stops the purchase, so an unchanged sum shows that the id did.
    prompt.SetupPrompt("NoSuchLine", 2);
    Tap(*prompt.income.moneyBtn);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 120000);
    EXPECT_EQ(ConveyorBeltUtilities::GetConveyorIncomeStage("NoSuchLine"), ConveyorStage::Stage0);
}

// Unlike the line's panel, which stays up to show its next price, this one is hidden right after
// the purchase. The purse holds 20000 + 40000 = 60000, enough for the 50000 step.
TEST_F(AreaPromptTest, TheParkingPromptClosesItselfAfterAnUpgrade) {
    Load();
    GameEconomy::AdjustPlayerMoney(40000);
    ParkingAreaManager* parkings = ParkingAreaManager::Instance();
    ParkingArea* parking = parkings->GetMachineRef(kDemoParkingId);
    parkings->OpenPrompt(parking);
    Frames(1);
    ParkingAreaUpgradePrompt& prompt = *panels->parkingAreaUpgradePrompt;
    ASSERT_TRUE(Shown(&prompt));
    EXPECT_EQ(prompt.capacity.moneyText->text, Price(50000));

    Tap(*prompt.capacity.moneyBtn);
    EXPECT_FALSE(Shown(&prompt));
    EXPECT_EQ(ParkingAreaUtilities::GetParkingCapacityStage(kDemoParkingId), ConveyorStage::Stage1);
    EXPECT_EQ(analytics.Count("ParkingUpgradeEvent2_Speed_Stage1_"), 1) << "capacity is reported as Speed";
}

}  // namespace
}  // namespace gy
