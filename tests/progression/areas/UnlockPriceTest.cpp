/*
 * Checks the arithmetic of paying for an area: the size of one payment, a price overridden by
 * remote config, and the sum still owed at a given paid fraction. The scene tests build a pad
 * through the UnlockTest fixture and read its trigger.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frame/GameEconomy.h"
#include "platform/services/RemoteConfig.h"
#include "progression/RemoteConfigManager.h"
#include "progression/UnlockableAreaData.h"
#include "progression/UnlockableAreaUtilities.h"
#include "progression/areas/UnlockScene.h"

namespace gy {
namespace {

// Integer division drops the fraction: 20000 / 60 gives 333, and a price below 60, such as 59,
// gives payments of 0.
TEST(UnlockPaymentTest, OnePaymentIsTheTruncatedSixtiethOfThePrice) {
    const struct {
        int price;
        int payment;
    } cases[] = {{20000, 333}, {400000, 6666}, {7500000, 125000}, {25000000, 416666}, {59, 0}, {50, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(UnlockableAreaUtilities::GetUnlockAreaSpawnMultiplier(c.price), c.payment) << c.price;
    }
}

class RemoteUnlockPriceTest : public test::UnlockTest {
protected:
    // The price is static and outlives the test, so the remote 600 would otherwise leak into later
    // ones. Index 1 is level 2.
    ~RemoteUnlockPriceTest() override {
        UnlockableAreaData::UnlockPriceLevel2 = UnlockableAreaData::kBuiltInUnlockPrices[1];
    }
};

TEST_F(RemoteUnlockPriceTest, ARemotePriceArrivingBeforeTheAreaIsRestoredIsTheOneShownAndPaid) {
    GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigManager>();
    const auto file = dir / "remote_config.json";
    std::ofstream(file) << R"({"Area2UnlockPrice": 600})";
    ASSERT_TRUE(RemoteConfig::LoadLocal(file));
    // The frame lets the manager take over the loaded price before the area is built with it.
    Frames(1);

    GameEconomy::AdjustPlayerMoney(1000);
    Area area = BuildArea(2, "Area3");
    int payments = 0;
    area.trigger->OnMoneyUpdate.Add([&payments](float) { ++payments; });
    EXPECT_EQ(area.label->text, "$600");
    EXPECT_EQ(area.trigger->spawnAmount, 10);
    StandOnPad();
    Advance(16.0f);
    // Sixty payments of 10 already make 600, yet a 61st is taken, so the player pays 610 and the
    // saved percentage ends above 100.
    EXPECT_EQ(payments, 61);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1000 - 610);
    EXPECT_GE(UnlockableAreaUtilities::GetProgression("Area3"), 100.0f);
}

TEST_F(RemoteUnlockPriceTest, TheRemainingPriceIsWholeForEveryPriceLevelAndStopsAtZero) {
    // A float fraction of a large price must not shave units off it: an untouched 7.5 M pad asks 7.5 M.
    const struct {
        int levelId;
        float paid;
        int remaining;
    } cases[] = {{1, 0.0f, 20000}, {3, 0.0f, 2500000}, {4, 0.0f, 7500000}, {5, 0.0f, 25000000},
                 {1, 30 * 333 / 20000.0f, 10010}, {4, 0.5f, 3750000}, {1, 1.01f, 0}};
    // Thirty payments of 333 are 9990, which leaves 10010 of 20000; a fraction of 1.01 is past the
    // price and gives 0, not a negative sum.
    for (const auto& c : cases) {
        Area area = BuildArea(c.levelId, "Level" + std::to_string(c.levelId));
        EXPECT_EQ(area.trigger->RemainingAt(c.paid), c.remaining) << c.levelId << " at " << c.paid;
    }
}

}  // namespace
}  // namespace gy
