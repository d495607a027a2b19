/*
 * Checks how a zone takes the player's money one unit at a time until 100 are paid, then unlocks
 * and switches itself off. The tests start and stop payment by raising the trigger's enter and
 * exit events, then advance time and compare the zone's count with the purse. Two subscribers set
 * up by the fixture record the unlocks and the last reported percentage.
 */
#include <gtest/gtest.h>

#include "carrying/PlayerInsideTrigger.h"
#include "frame/GameEconomy.h"
#include "production/RectangleDropZone.h"
#include "sales/MoneyDropZone.h"
#include "sales/SalesScene.h"

namespace gy {
namespace {

class MoneyDropZoneTest : public test::SalesTest {
protected:
    MoneyDropZoneTest() {
        BuildMoneyScene(120);
        engine().BeginBuildBatch();
        GameObject* object = GameObject::Create("MoneyDropZone");
        object->transform().SetPosition(Vec3(1, 0, 0));
        zone = object->AddComponent<MoneyDropZone>();
        // The trigger gets no collider here; the tests raise its events by hand.
        zone->playerInsideTrigger = GameObject::Create("Trigger", &object->transform())->AddComponent<PlayerInsideTrigger>();
        zone->rectangleDropZone = GameObject::Create("Grid", &object->transform())->AddComponent<RectangleDropZone>();
        engine().EndBuildBatch();
        zone->OnUnlocked.Add([this] { ++unlocks; });
        zone->OnMoneyUpdate.Add([this](float percent) { lastPercent = percent; });
    }

    // The player's wait in the zone has completed.
    void StandInZone() { zone->playerInsideTrigger->OnEnterTrigger.Raise(); }

    MoneyDropZone* zone = nullptr;
    int unlocks = 0;
    // Lies outside 0 to 100, so a percentage that was never reported cannot pass for a real one.
    float lastPercent = -1.0f;
};

TEST_F(MoneyDropZoneTest, AHundredTicksTakeAHundredUnitsInTwentySecondsThenTheZoneGoesWithItsPiles) {
    GameEconomy::AdjustPlayerMoney(150);
    StandInZone();
    Frames(1);
    EXPECT_EQ(zone->currentCount, 1);  // the first payment comes at once
    // Payments come 0.2 s apart with the first at 0, so the 99th falls at 19.6 s and the 100th at
    // 19.8 s. The two advances stop on either side of that last one.
    Advance(19.7f);
    EXPECT_EQ(zone->currentCount, 99);
    EXPECT_TRUE(zone->gameObject().activeSelf());
    Advance(0.2f);
    EXPECT_EQ(zone->currentCount, 100);
    // The piles lying beside the player were paid in, so none came back to the purse.
    EXPECT_EQ(GameEconomy::PlayerMoney(), 50);
    EXPECT_EQ(zone->rectangleDropZone->count, 100);
    EXPECT_FLOAT_EQ(lastPercent, 100.0f);
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(zone->gameObject().activeSelf());
    ASSERT_EQ(zone->worldMoneys.size(), 100u);
    for (WorldMoney* pile : zone->worldMoneys) EXPECT_FALSE(pile->gameObject().activeSelf());
    // Two seconds would be room for ten more payments, so a zone still ticking would show here.
    Advance(2.0f);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 50);
}

TEST_F(MoneyDropZoneTest, AnEmptyPurseHoldsThePaymentsUntilMoneyArrivesAndLeavingStopsThem) {
    GameEconomy::AdjustPlayerMoney(3);
    StandInZone();
    Advance(1.0f);
    EXPECT_EQ(zone->currentCount, 3);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
    EXPECT_FLOAT_EQ(lastPercent, 3.0f);
    GameEconomy::AdjustPlayerMoney(10);
    // Longer than one 0.2 s interval, so at least one payment fits wherever in the interval the
    // money arrived.
    Advance(0.3f);
    EXPECT_GE(zone->currentCount, 4);
    zone->playerInsideTrigger->OnExitTrigger.Raise();
    const int paid = zone->currentCount;
    Advance(1.0f);
    EXPECT_EQ(zone->currentCount, paid);
}

TEST_F(MoneyDropZoneTest, ARestoredPercentageSetsTheCountAndAFullOneClosesTheZone) {
    const struct {
        float percent;
        int count;
        // A count is the percentage with its fraction dropped (49.5 gives 49), held between 0 and
        // 100 (−5 gives 0, 150 gives 100).
        bool open;
    } cases[] = {{0, 0, true}, {49.5f, 49, true}, {-5, 0, true}, {100, 100, false}, {150, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // The case of 100 leaves the zone switched off; without this the case of 150 would find it
        // closed already and prove nothing.
        zone->gameObject().SetActive(true);
        zone->SetProgression(c.percent);
        EXPECT_EQ(zone->currentCount, c.count);
        EXPECT_EQ(zone->gameObject().activeSelf(), c.open);
    }
}

}  // namespace
}  // namespace gy
