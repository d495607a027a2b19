/*
 * Walks the tutorial through its sequences by setting the player down on each target and letting
 * time pass. Progress is read from the manager's flags, from which targets are active and from the
 * saved keys. To begin at a later sequence, a test saves the earlier ones as done before calling
 * Open. A run is imitated by switching the player to the Runner state and back to Idle, and the
 * waits matter because steps follow each other on timers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/OpenGameScene.h"
#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "content/Game.h"
#include "content/TutorialBuilder.h"
#include "frame/LevelManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "runner/RunnerLevelEnterGate.h"
#include "support/EngineTest.h"
#include "tutorial/FTUEManager.h"
#include "tutorial/OffScreenIndicator.h"
#include "tutorial/Target.h"
#include "ui/UIManager.h"

namespace gy {
namespace {

// The tutorial scene as the app opens it; the player is moved by hand to where the arrows point.
class TutorialSceneTest : public test::EngineTest {
protected:
    // Called by each test and not from SetUp, so that saved progress can be put in place before
    // the manager starts.
    void Open() {
        test::OpenGameScene(engine(), "TutorialScene1");
        player = Player::Instance();
        manager = FTUEManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The tutorial's ways into a run stand at the runner gates; the runs themselves are played in the
        // runner's own tests, so here the gates only mark the place.
        std::vector<RunnerLevelEnterGate*> gates;
        Engine::Current().FindObjectsOfType(gates);
        for (RunnerLevelEnterGate* gate : gates) gate->Close();
    }
    // Sets the player down on the spot without driving there, then gives the zone 0.2 seconds to
    // notice. That time counts towards any wait that follows.
    void DriveInto(const GameObject* place) {
        player->transform().SetPosition(place->transform().position());
        Advance(0.2f);
    }
    // An arrow is shown for targets registered with the indicator, so this looks for the place's
    // own Target in that list.
    bool Pointed(const GameObject* place) const {
        const auto& shown = OffScreenIndicator::Instance()->RegisteredTargets();
        return std::find(shown.begin(), shown.end(), place->GetComponent<Target>()) != shown.end();
    }

    // Filled in by Open and owned by the scene.
    Player* player = nullptr;
    FTUEManager* manager = nullptr;
};

TEST_F(TutorialSceneTest, TheFirstSequenceLeadsIntoARunAndToTheArrivingCarsThenTheLineFollowsAtOnce) {
    Open();
    ASSERT_TRUE(manager->ftueSequences[0].isStarted);
    GameObject* gateTarget = manager->indicatorTarget001;
    ASSERT_TRUE(gateTarget->activeSelf());
    EXPECT_TRUE(Pointed(gateTarget)) << "an arrow points to the way into the first run";

    DriveInto(gateTarget);
    EXPECT_FALSE(gateTarget->activeSelf());
    EXPECT_FALSE(Pointed(gateTarget));
    player->SetState(PlayerState::Runner);
    // Frames must pass between the two states; otherwise Idle would replace Runner before the
    // manager could notice a run.
    Frames(2);
    player->SetState(PlayerState::Idle);
    Frames(2);
    ASSERT_TRUE(manager->indicatorTarget001_A->activeSelf()) << "then to where the run's cars arrive";
    Advance(1.2f);
    DriveInto(manager->indicatorTarget001_A);
    Advance(1.2f);
    // The finished sequence is saved and the next one starts in the same session.
    EXPECT_EQ(PlayerPrefs::GetInt("sequence0"), 1);
    EXPECT_TRUE(manager->ftueSequences[1].isStarted) << "the next sequence starts without a relaunch";
}

TEST_F(TutorialSceneTest, ARelaunchAfterTheFirstSequenceResumesAtTheLineWithFiveBlueBoxes) {
    // Saved before the scene opens, just as a relaunch would find it.
    FTUEManager::SetFTUEProgress(0, 1);
    Open();
    EXPECT_FALSE(manager->ftueSequences[0].isStarted);
    ASSERT_TRUE(manager->ftueSequences[1].isStarted);
    // The boxes are not there from the start. They arrive within 1.1 seconds, and the arrow to the
    // line must show by 1.6.
    EXPECT_EQ(Player::IdleStack()->BoxCount(), 0);
    Advance(1.1f);
    EXPECT_EQ(Player::IdleStack()->BoxCount(), 5) << "no run yet this launch: boxes to learn the line with";
    Advance(0.5f);
    EXPECT_TRUE(manager->indicatorTarget002->activeSelf());
    EXPECT_TRUE(Pointed(manager->indicatorTarget002));
}

// Standing still on the line's upgrade point and on the hiring point is what moves the last sequence on;
// while the hiring point's sign grows, the joystick is away so a held finger steers nothing.
TEST_F(TutorialSceneTest, TheLastSequenceWaitsForTheUpgradeAndHiringPointsThenOpensTheNextArea) {
    FTUEManager::SetFTUEProgress(0, 1);
    FTUEManager::SetFTUEProgress(1, 1);
    Open();
    ASSERT_TRUE(manager->ftueSequences[2].isStarted);
    // A spot outside the zones, to which the player returns after each one so that the next step
    // begins with the zone left.
    const Vec3 start = player->transform().position();
    EXPECT_FALSE(manager->toBeOpenedObjects[2]->activeSelf());
    EXPECT_FALSE(manager->toBeOpenedObjects[4]->activeSelf());
    DriveInto(manager->indicatorTarget006);
    // The same imitated run as in the first sequence, here after touching the target; the upgrade
    // point appears within 4.8 seconds of returning.
    player->SetState(PlayerState::Runner);
    Frames(2);
    player->SetState(PlayerState::Idle);
    player->transform().SetPosition(start);
    Advance(4.8f);
    ASSERT_TRUE(manager->indicatorTarget004->activeSelf());

    DriveInto(manager->indicatorTarget004);
    // With the 0.2 seconds inside DriveInto, 1.2 have passed here and the flag must still be off.
    // After another 1.5 it is 2.7 and the flag must be on, so the zone's wait lies between the
    // two.
    Advance(1.0f);
    EXPECT_FALSE(manager->isPlayerEnterConveyorUpgrade) << "the zone's wait has not run yet";
    Advance(1.5f);
    EXPECT_TRUE(manager->isPlayerEnterConveyorUpgrade);
    player->transform().SetPosition(start);
    Advance(1.3f);
    ASSERT_TRUE(manager->indicatorTarget005->activeSelf());
    EXPECT_TRUE(manager->toBeOpenedObjects[2]->activeSelf());
    // Kept as a pointer so that the same object can be checked while it is hidden and again once
    // it is back.
    GameObject* joystick = &UIManager::Instance()->Joystick()->gameObject();
    EXPECT_FALSE(joystick->activeSelf());
    Advance(2.6f);
    EXPECT_TRUE(joystick->activeSelf());

    DriveInto(manager->indicatorTarget005);
    // Again 2.7 seconds on the spot in all, the same stay that was enough at the upgrade point.
    Advance(2.5f);
    EXPECT_TRUE(manager->isPlayerEnterHireMeUpgrade);
    player->transform().SetPosition(start);
    Advance(2.3f);
    ASSERT_TRUE(manager->indicatorTarget009->activeSelf());
    // Touching this last target is enough: the sequence is saved and the whole tutorial marked
    // complete within DriveInto's 0.2 seconds.
    DriveInto(manager->indicatorTarget009);
    EXPECT_EQ(PlayerPrefs::GetInt("sequence2"), 1);
    EXPECT_TRUE(manager->isAllSequencesCompleted);
}

TEST_F(TutorialSceneTest, TheSecondAreaMarkerIsSavedOnceTouched) {
    Open();
    GameObject* marker = GameObject::Find("Area2FTUE");
    ASSERT_NE(marker, nullptr);
    // Starting from 0 shows that the 1 read afterwards was written by the touch.
    EXPECT_EQ(PlayerPrefs::GetInt("AREA2FTUE"), 0);
    DriveInto(marker);
    EXPECT_EQ(PlayerPrefs::GetInt("AREA2FTUE"), 1);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
}  // namespace gy
