/*
 * Tests the player's own upgrade panel: its labels at several stages, and the way from standing on
 * the station to a faster truck with more room. The first test sets stages directly and opens the
 * panel itself; the second goes through the zone, waits, and pays by tapping. Stages come from
 * PlayerUtilities, while the effect is read from the player's container and movement, so both the
 * stored and the live side are covered.
 */
#include <gtest/gtest.h>

#include "carrying/IdleGameSwitcher.h"
#include "carrying/PlayerJoystickMovement.h"
#include "carrying/ResourceContainer.h"
#include "frame/GameEconomy.h"
#include "platform/ui/Text.h"
#include "progression/PlayerUtilities.h"
#include "progression/prompts/PlayerUpgradePrompt.h"
#include "progression/prompts/PlayerUpgradeZone.h"
#include "progression/prompts/PromptScene.h"

namespace gy {
namespace {

std::string Price(int money) {
    return "$" + GameEconomy::GetMoneyText(money);
}

class PlayerPromptTest : public test::PromptScene {};

// Speed grows by 0.1 a stage from 1.0 and capacity by 2 from 10, so capacity stage 9 reads 10 + 9
// * 2 = 28 and leads to 30. At stage 10 there is no next value, so the arrow goes and the price
// reads MAX.
TEST_F(PlayerPromptTest, LabelsShowTheStepToTheNextStageOrOnlyTheLastValue) {
    struct Case {
        int speedStage, capacityStage;
        const char* speedValue;
        const char* capacityValue;
        std::string speedPrice, capacityPrice;
    };
    const Case cases[] = {
        {0, 0, "1.0X->1.1X", "10 -> 12", Price(7500), Price(7500)},
        {4, 9, "1.4X->1.5X", "28 -> 30", Price(250000), Price(2300000)},
        {10, 10, "2.0X", "30", "MAX", "MAX"},
    };
    Load();
    for (const Case& c : cases) {
        // The stages are set while the panel is closed, and the closing at the end of the loop
        // keeps that true for the next case. Each case thus reads labels made for a fresh opening.
        PlayerUtilities::SetPlayerSpeedStage(c.speedStage);
        PlayerUtilities::SetPlayerCapacityStage(c.capacityStage);
        panels->OpenPlayerPrompt();
        const PlayerUpgradePrompt& prompt = *panels->playerUpgradePrompt;
        SCOPED_TRACE(testing::Message() << "stages " << c.speedStage << ", " << c.capacityStage);
        EXPECT_EQ(prompt.speed.valueText->text, c.speedValue);
        EXPECT_EQ(prompt.capacity.valueText->text, c.capacityValue);
        EXPECT_EQ(prompt.speed.moneyText->text, c.speedPrice);
        EXPECT_EQ(prompt.capacity.moneyText->text, c.capacityPrice);
        panels->ClosePlayerPrompt();
    }
}

TEST_F(PlayerPromptTest, StandingAtTheStationOpensThePanelAndUpgradesApplyToTheTruck) {
    Load();
    PlayerUpgradeZone* zone = PlayerUpgradeZone::Instance();
    ASSERT_NE(zone, nullptr);
    Player* player = Player::Instance();
    player->transform().SetPosition(zone->transform().position());
    Advance(2.5f);
    PlayerUpgradePrompt& prompt = *panels->playerUpgradePrompt;
    ASSERT_TRUE(Shown(&prompt)) << "after the wait on the pad";
    EXPECT_FALSE(zone->spanner->activeSelf());

    GameEconomy::AdjustPlayerMoney(10000);  // 30000: both first stages cost 7500
    // Two purchases in a row from one open panel: 30000 - 7500 - 7500 = 15000. The first must
    // leave the other slot's button usable.
    Tap(*prompt.capacity.moneyBtn);
    Tap(*prompt.speed.moneyBtn);
    EXPECT_EQ(PlayerUtilities::GetPlayerCapacityStage(), 1);
    EXPECT_EQ(PlayerUtilities::GetPlayerSpeedStage(), 1);
    // Stage 1 has to reach the running truck without a reload: 10 + 2 = 12 places, and the
    // movement's own top speed.
    EXPECT_EQ(player->IdleGame()->Container()->maxLimit, 12);
    EXPECT_FLOAT_EQ(player->IdleGame()->PlayerMovement()->maxSpeed, 26.5f);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 15000);
    // The label has moved on by one step, since the stage just bought is now the current value.
    EXPECT_EQ(prompt.capacity.valueText->text, "12 -> 14");
    EXPECT_EQ(analytics.Count("Player_Capacity_1_"), 1);

    // Eight units back from the pad is far enough to leave the zone. The spanner, hidden while the
    // panel was up, has to return with the closing.
    player->transform().SetPosition(zone->transform().position() + Vec3{0.0f, 0.0f, -8.0f});
    Advance(0.5f);
    EXPECT_FALSE(Shown(&prompt)) << "leaving closes the panel";
    EXPECT_TRUE(zone->spanner->activeSelf());
}

}  // namespace
}  // namespace gy
