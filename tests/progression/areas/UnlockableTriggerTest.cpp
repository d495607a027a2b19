/*
 * Drives the pad of a locked area through its life: the wait after the player stops, the repeated
 * payments, the unlock, and restoring from a saved percentage. Each test builds an area, hooks
 * counters onto its trigger, then moves the player and advances time. Purse, label, fill, cameras
 * and saved progression are checked against the number of payments made. The timings in the checks
 * sit just on either side of a wait of about two seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "frame/GameEconomy.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SettingsStore.h"
#include "progression/UnlockableAreaUtilities.h"
#include "progression/areas/UnlockScene.h"

namespace gy {
namespace {

class UnlockableTriggerTest : public test::UnlockTest {
protected:
    // Counts payments (each one raises the paid percentage) and keeps the last percentage.
    void CountPayments(UnlockableTrigger* trigger) {
        // The handlers belong to this one trigger, so a rebuilt area needs a new call. The
        // counters live in the fixture and carry on from their old values unless a test resets
        // them.
        trigger->OnMoneyUpdate.Add([this](float percent) {
            ++payments;
            lastPercent = percent;
        });
        trigger->OnUnlocked.Add([this] { ++unlocks; });
        trigger->OnEnter.Add([this] { ++enters; });
        trigger->OnExit.Add([this] { ++exits; });
    }
    std::string EventsText() const {
        std::ifstream in(dir / "events.jsonl");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The comparison is strict, so two cameras on the same priority count as the player's view.
    bool AreaCameraLive() const { return area.camera->priority > playerCam->priority; }

    Area area{};
    int payments = 0;
    int unlocks = 0;
    int enters = 0;
    int exits = 0;
    // No payment reports a negative percentage, so -1 means that none has been made.
    float lastPercent = -1.0f;
};

TEST_F(UnlockableTriggerTest, ALevelOnePriceIsPaidIn61PaymentsOf333AfterTheWaitThenTheAreaUnlocks) {
    GameEconomy::AdjustPlayerMoney(30000);
    area = BuildArea(1, "Area2");
    CountPayments(area.trigger);
    EXPECT_EQ(area.trigger->initMoney, 20000);
    EXPECT_EQ(area.trigger->spawnAmount, 333);
    EXPECT_EQ(area.label->text, "$20K");
    EXPECT_FLOAT_EQ(area.fill->fillAmount, 0.0f);

    StandOnPad();
    // Being inside is noted while the wait still runs; OnEnter and the camera follow once it is
    // over, between 1.9 and 2.1 seconds.
    Advance(1.9f);
    EXPECT_TRUE(area.trigger->isPlayerInside);
    EXPECT_EQ(enters, 0);
    EXPECT_FALSE(AreaCameraLive());
    Advance(0.2f);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(AreaCameraLive()) << "the camera turns to the area while paying";

    Advance(0.25f);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 30000 - 333);
    EXPECT_EQ(area.label->text, "$" + GameEconomy::GetMoneyText(20000 - 333));

    // Read before the unlock, because the jump is measured against the resting height.
    const float barrierStart = area.scenery->lockedObject->transform().position().y;
    while (unlocks == 0 && payments < 70) Frames(1);
    // 60 * 333 = 19980, or 0.999 of the price; the 61st payment brings it to 20313, about 1.016.
    EXPECT_EQ(payments, 61) << "sixty sixtieths leave the fill at 0.999, short of passing 1";
    EXPECT_EQ(unlocks, 1);
    // The last payment is taken in full, so the 313 above the price are not given back.
    EXPECT_EQ(GameEconomy::PlayerMoney(), 30000 - 61 * 333);
    // Dividing by 200 turns money into a percentage of 20000, here 101.565: the saved value is not
    // cut to 100.
    EXPECT_NEAR(UnlockableAreaUtilities::GetProgression("Area2"), 61 * 333 / 200.0f, 0.01f);
    EXPECT_FALSE(AreaCameraLive()) << "the view goes back to the player on unlock";
    EXPECT_EQ(playerCam->priority, CameraPriortyController::kLive);
    EXPECT_NE(EventsText().find("\"AreaUnlocked_1\""), std::string::npos);

    // The barrier jumps up first, and the pad shrinks away within half a second.
    Advance(0.2f);
    EXPECT_GT(area.scenery->lockedObject->transform().position().y, barrierStart);
    // The pad is destroyed during the next wait. The Ref turns false then, where the raw pointer
    // in area would dangle.
    Ref<UnlockableTrigger> pad = area.trigger;
    Advance(0.4f);
    EXPECT_FALSE(pad) << "the pad is gone";
    EXPECT_LT(area.scenery->grayScale->transform().localScale().z, 0.2f);
    Advance(0.5f);
    EXPECT_FALSE(area.scenery->lockedObject->activeSelf());
    EXPECT_FALSE(area.scenery->grayScale->activeSelf());
    EXPECT_FLOAT_EQ(area.scenery->grayScale->transform().localScale().x, 8.0f) << "only the cover's depth flattens";
    EXPECT_EQ(payments, 61);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 30000 - 61 * 333);
}

TEST_F(UnlockableTriggerTest, ThirtyPaymentsAreSavedAndARestartAsksOnlyTheRestOfThePrice) {
    auto store = SettingsStore::Open(dir / "save.db");
    PlayerPrefs::Use(store.get());
    // 30 * 333 = 9990, which is 49.95 percent of 20000. The purse runs out there, so the count
    // stops at 30 however long the player stays.
    GameEconomy::AdjustPlayerMoney(30 * 333);  // an empty purse after 30 payments
    area = BuildArea(1, "Area2");
    CountPayments(area.trigger);
    StandOnPad();
    Advance(12.0f);
    EXPECT_EQ(payments, 30);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
    EXPECT_NEAR(UnlockableAreaUtilities::GetProgression("Area2"), 49.95f, 0.01f);

    RemoveArea(area);
    // PlayerPrefs drops the old store before the assignment below replaces it, so it never points
    // at a destroyed one.
    PlayerPrefs::Use(nullptr);
    store = SettingsStore::Open(dir / "save.db");
    PlayerPrefs::Use(store.get());
    // Back to zero, so that the count below covers the second run alone.
    payments = 0;
    area = BuildArea(1, "Area2");
    CountPayments(area.trigger);
    // The rest is rebuilt from the saved percentage: 20000 less 49.95 percent, or 9990, is 10010.
    EXPECT_EQ(area.trigger->currentMoney, 10010);
    EXPECT_EQ(area.label->text, "$" + GameEconomy::GetMoneyText(10010));
    EXPECT_NEAR(area.fill->fillAmount, 0.4995f, 1e-4f);

    GameEconomy::AdjustPlayerMoney(20000);
    // The player was never moved off the pad, so the new area starts its wait without another
    // StandOnPad().
    Advance(20.0f);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(payments, 31) << "the same 61 payments across the restart";
    PlayerPrefs::Use(nullptr);
}

TEST_F(UnlockableTriggerTest, APurseShortOfAPaymentPaysWhatItHasOnceAndThenWaitsForMoney) {
    // Less than one payment of 333. The 200 are taken whole and count for 200 / 20000 = 0.01 of
    // the fill.
    GameEconomy::AdjustPlayerMoney(200);
    area = BuildArea(1, "Area2");
    CountPayments(area.trigger);
    StandOnPad();
    Advance(2.5f);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
    EXPECT_NEAR(area.trigger->currentFillAmount, 0.01f, 1e-6f);
    EXPECT_NEAR(lastPercent, 1.0f, 1e-4f);
    Advance(3.0f);
    EXPECT_EQ(payments, 1) << "an empty purse pays nothing";

    GameEconomy::AdjustPlayerMoney(1000);
    // Too short for a new wait: the player has stood still all along, so payment resumes as soon
    // as there is money, and at the full 333.
    Advance(0.25f);
    EXPECT_EQ(payments, 2);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1000 - 333);
}

TEST_F(UnlockableTriggerTest, LeavingRaisesOnExitAndGivesBackOnlyACameraThatWasTaken) {
    const struct {
        float stood;
        bool cameraTaken;
    } cases[] = {{1.0f, false}, {2.5f, true}};
    GameEconomy::AdjustPlayerMoney(100000);
    area = BuildArea(1, "Area2");
    CountPayments(area.trigger);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stood);
        exits = 0;
        // Both cameras start level, so a change of priority can be traced to this visit.
        area.camera->priority = playerCam->priority = CameraPriortyController::kStandby;
        StandOnPad();
        Advance(c.stood);
        EXPECT_EQ(AreaCameraLive(), c.cameraTaken);
        LogCapture log;
        LeavePad();
        Advance(0.1f);
        EXPECT_FALSE(area.trigger->isPlayerInside);
        EXPECT_EQ(exits, 1);
        EXPECT_TRUE(log.Contains("Player Out"));
        EXPECT_FALSE(area.trigger->cameraTrigger);
        EXPECT_FALSE(AreaCameraLive());
        EXPECT_EQ(playerCam->priority, c.cameraTaken ? CameraPriortyController::kLive : CameraPriortyController::kStandby)
            << "a camera never taken is not handed back";
    }
    // Taken after the player has left, so any later rise would be a payment made from outside.
    const int paid = payments;
    Advance(3.0f);
    EXPECT_EQ(payments, paid) << "nothing is paid from outside the pad";
}

TEST_F(UnlockableTriggerTest, DrivingOnThePadRestartsTheWait) {
    GameEconomy::AdjustPlayerMoney(100000);
    area = BuildArea(1, "Area2");
    CountPayments(area.trigger);
    StandOnPad();
    Advance(1.5f);
    Hold({Key::W});
    Advance(0.3f);
    ASSERT_TRUE(rig.movement->IsPlayerMove());
    Hold({Key::W}, false);
    // Guards the point of the test: had the drive left the pad, the wait would have restarted for
    // that reason instead.
    ASSERT_TRUE(area.trigger->isPlayerInside);
    // 1.8 seconds fall short of the wait, but with the earlier 1.5 they would exceed it; the next
    // 0.4 make 2.2 and complete it.
    Advance(1.8f);
    EXPECT_EQ(enters, 0) << "the 1.5 s before the drive do not count";
    Advance(0.4f);
    EXPECT_EQ(enters, 1);

    // Once paying, a drive pauses the payments until the player has held still for the wait again.
    Advance(0.5f);
    Hold({Key::S});
    Advance(0.2f);
    Hold({Key::S}, false);
    // Counted once the drive is over: 1.9 seconds of standing add nothing, and 2.4 do.
    const int paid = payments;
    Advance(1.9f);
    EXPECT_EQ(payments, paid);
    Advance(0.5f);
    EXPECT_GT(payments, paid);
    EXPECT_EQ(enters, 1) << "the camera turned once this visit";
    EXPECT_TRUE(AreaCameraLive());
}

TEST_F(UnlockableTriggerTest, AnUnlistedAreaKeepsItsDefaultsNeverUnlocksAndSavesNothing) {
    GameEconomy::AdjustPlayerMoney(1000);
    area = BuildArea(1, "");
    CountPayments(area.trigger);
    // With no id the manager restores nothing, so the trigger keeps its own 50 and 0 in place of
    // the level-1 price and payment. The wait still runs and raises OnEnter, but there is nothing
    // to pay.
    EXPECT_EQ(area.trigger->initMoney, 50);
    EXPECT_EQ(area.trigger->spawnAmount, 0);
    StandOnPad();
    Advance(6.0f);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(payments, 0);
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1000);

    area.pair->SaveProgression(50.0f);
    // This bare prefix is the key an empty id would produce.
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockableArea_"));
    EXPECT_TRUE(area.scenery->lockedObject->activeSelf());
}

TEST_F(UnlockableTriggerTest, TheSavedProgressionRestoresTheAreaAndWhatIsNotAPercentageStartsItOver) {
    const float inf = std::numeric_limits<float>::infinity();
    // A null label marks the unlocked cases, whose pad is hidden and whose text is not checked. At
    // 99.99 percent, 0.01 percent of 20000 is still owed, hence "$2". A huge finite value counts
    // as fully paid, while negative and infinite ones are logged and treated as 0.
    const struct {
        float saved;
        bool unlocked;
        const char* label;
        bool refused;
    } cases[] = {
        {0.0f, false, "$20K", false},     {49.95f, false, "$10K", false}, {99.99f, false, "$2", false},
        {100.0f, true, nullptr, false},   {1e30f, true, nullptr, false},  {-5.0f, false, "$20K", true},
        {inf, false, "$20K", true},       {-inf, false, "$20K", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Saved before the area is built, because the manager reads it as the scene wakes; the log
        // capture also has to be in place by then.
        UnlockableAreaUtilities::SetProgression("Area2", c.saved);
        LogCapture log;
        area = BuildArea(1, "Area2");
        EXPECT_EQ(log.Contains("is not a percentage"), c.refused);
        EXPECT_EQ(area.trigger->gameObject().activeSelf(), !c.unlocked);
        EXPECT_EQ(area.scenery->lockedObject->activeSelf(), !c.unlocked);
        EXPECT_EQ(area.scenery->grayScale->activeSelf(), !c.unlocked);
        if (c.label) {
            EXPECT_EQ(area.label->text, c.label);
        }
        auto* manager = UnlockableAreaManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->GetID(area.pair), "Area2");
        EXPECT_EQ(manager->GetMachineRef("Area2"), area.pair);
        EXPECT_EQ(manager->GetMachineRef("Area3"), nullptr);
        // Takes this manager away before the next case builds its own, so Instance() is not left
        // with the old one.
        RemoveArea(area);
    }
}

}  // namespace
}  // namespace gy
